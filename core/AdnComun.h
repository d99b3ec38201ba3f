#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MiAdn.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Log.h"

// What the room creature and the selection candidate share about showing and storing a
// genome: picking a part by its index, the stored birth time, and names for field checks.
namespace adn {

// The part a genome index picks, or nothing when the index is outside the list (or the
// entry is empty): then that part of the creature (or candidate) stays as the scene built it.
template <class T>
inline std::shared_ptr<T> Elige(const std::vector<std::shared_ptr<T>>& lista, int indice, std::string_view gen,
                         std::string_view que, engine::Log& log) {
  if (indice >= 0 && static_cast<std::size_t>(indice) < lista.size() && lista[static_cast<std::size_t>(indice)]) {
    return lista[static_cast<std::size_t>(indice)];
  }
  log.Write("ADN: " + std::string(gen) + " " + std::to_string(indice) + " is outside the " +
            std::to_string(lista.size()) + " " + std::string(que) + "; that part stays as built");
  return nullptr;
}

// The birth time as the store keeps it: whole seconds in a 32-bit int. A clock past what the
// int can hold (January 2038) stores the nearest value it can and says so.
inline std::int32_t SegundosEnteros(double now, engine::Log& log) {
  const double t = std::trunc(now);
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (t >= kMin && t <= kMax) return static_cast<std::int32_t>(t);
  const std::int32_t stored = t < kMin ? std::numeric_limits<std::int32_t>::min()
                                       : std::isnan(t) ? 0 : std::numeric_limits<std::int32_t>::max();
  log.Write("Nacimiento: the clock (" + std::to_string(now) + ") does not fit the stored birth time; " +
            std::to_string(stored) + " is stored");
  return stored;
}

// Names of wired things, for the field readers: "null" for what is not wired.
inline std::string NombreDe(const engine::GameObject* o) { return o ? o->Name() : std::string("null"); }

template <class T>
std::string NombreDe(const std::shared_ptr<T>& p) {
  return p ? p->name : std::string("null");
}

template <class T>
std::string Nombres(const std::vector<std::shared_ptr<T>>& lista) {
  std::string out = "(";
  for (std::size_t i = 0; i < lista.size(); ++i) out += (i ? ", " : "") + NombreDe(lista[i]);
  return out + ")";
}

// What a record changes on a body (the room creature and the selection candidate show a
// genome the same way): its mesh, skin texture and colour, eye texture, and the width
// taken from `startScale`. A part whose index is outside its list stays as built.
struct Partes {
  const std::vector<std::shared_ptr<engine::Mesh>>& aspectos;
  const std::vector<std::shared_ptr<engine::Texture>>& pieles;
  const std::vector<std::shared_ptr<engine::Texture>>& txOjos;
  engine::Material* matOjos = nullptr;
  engine::MeshRenderer* meshgato = nullptr;
};
inline void MuestraAdn(const MiAdn& r, const Partes& partes, engine::Transform& cuerpo, glm::vec3 startScale,
                       engine::Log& log) {
  cuerpo.SetLocalScale(startScale);
  if (partes.meshgato) {
    if (auto mesh = Elige(partes.aspectos, r.Forma, "Forma", "body meshes", log)) partes.meshgato->mesh = mesh;
    if (engine::Material* body = partes.meshgato->material()) {
      if (auto skin = Elige(partes.pieles, r.Piel, "Piel", "skin textures", log)) body->mainTexture = skin;
      body->color = r.ColorPiel;
    }
  }
  if (partes.matOjos) {
    if (auto eyes = Elige(partes.txOjos, r.SepOjos, "SepOjos", "eye textures", log)) partes.matOjos->mainTexture = eyes;
  }
  glm::vec3 scale = cuerpo.LocalScale();
  scale.x = static_cast<float>(r.Aspecto) / 100.0f * scale.x;
  cuerpo.SetLocalScale(scale);
}

}  // namespace adn
