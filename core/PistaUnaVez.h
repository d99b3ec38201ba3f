#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
struct Texture;
}  // namespace engine

// A first-time hint: a card that tells a new player what to do in this room, one step after
// another, with a ring round the thing the step is about. It shows until the player taps the
// card away or does every step, and from then on never again: its key in the store says it
// has been seen. The card takes only the taps that land on it; the room plays on around it.
//
//   auto& pista = objeto.AddComponent<PistaUnaVez>();
//   pista.Clave = claves::PistaCocina;
//   pista.Pasos = {{"Toca la comida del centro", [&] { return lanzada(); }, centro}};
class PistaUnaVez : public engine::Behaviour {
 public:
  // One thing to do: what the card says, whether it is done, and where it is (a point of the
  // screen, pixels from the bottom-left; nothing: no ring).
  struct Paso {
    std::string texto;
    std::function<bool()> hecho;
    std::function<std::optional<glm::vec2>()> senala{};
    float aro = 220.0f;  // the ring's size, in layout pixels
  };

  std::string_view ClassName() const override { return "PistaUnaVez"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // The card's button: the player has read enough. Stored at once, gone for good.
  void Cierra();
  // Showing now: not yet seen and not yet done.
  bool Mostrando() const { return !Vista; }
  // Where an object is on the screen: a UI element's centre, else where the main camera shows
  // its origin (nothing behind the camera or without one).
  static std::optional<glm::vec2> EnPantalla(const engine::GameObject& objeto);

  std::string Clave{};                 // the store key that says it was seen (ClavesGuardadas.h)
  std::vector<Paso> Pasos{};           // in order; the first one not done is shown
  engine::GameObject* Tarjeta = nullptr;  // the card, with a button bound to Cierra
  engine::Text* Texto = nullptr;          // the card's words
  std::shared_ptr<engine::Texture> Aro{};  // the ring's picture
  bool Vista = false;   // seen before, tapped away or done: never shown again
  int PasoActual = 0;   // the step shown

 private:
  // Seen: stored and saved, the card gone.
  void Termina(std::string_view como);
  // The first step not done, or Pasos.size() when all are.
  int Actual() const;
};
