#pragma once

#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

class PoseCriatura;

namespace engine {
class Animator;
struct Material;
class MeshRenderer;
struct Mesh;
struct Texture;
}  // namespace engine

// The player's own creature on the start menu, dressed from the stored genome the way the
// room dresses it (a default one before any adoption). It only shows off: it breathes and
// blinks by its pose, and a tap on it makes it hop with a squash and a giggle. It reads the
// store and writes nothing.
class MascotaMenu : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "MascotaMenu"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Wired in the scene: the looks the genome picks from, the body they go on, the pose.
  std::vector<std::shared_ptr<engine::Mesh>> Aspectos{};
  std::vector<std::shared_ptr<engine::Texture>> Pieles{};
  std::vector<std::shared_ptr<engine::Texture>> txOjos{};
  std::shared_ptr<engine::Material> matOjos{};
  engine::MeshRenderer* Meshgato = nullptr;
  engine::Animator* anim = nullptr;
  PoseCriatura* Pose = nullptr;
  std::shared_ptr<const engine::AudioClip> RuidoRisa{};
  float Alegria = 0.6f;  // seconds a tap's squash and grin last
  // Turned, the menu's buttons take the right-hand side: the pet stands at this point of the
  // layout area (fractions from its bottom-left, under the title on the left), this far in
  // front of the camera on a screen 640 layout pixels tall (further on a taller one), so it
  // is framed on every landscape shape and as large beside the buttons. Upright it keeps
  // the place the scene gave it.
  glm::vec2 SitioApaisado{0.27f, 0.36f};
  float DistanciaApaisada = 3.2f;

  int Toques = 0;        // taps on it since the menu opened
  float Riendo = 0.0f;   // seconds left of the last tap's grin

 private:
  void Encuadra();
  glm::vec3 escalaInicial_{1.0f};
  glm::vec3 sitioVertical_{0.0f};
};
