#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Text;
}  // namespace engine

// A food on the kitchen's tray, named after its food (also its stock key). In the middle of
// the tray it throbs; a tap throws it to the creature's mouth, which opens and chews, and
// the kitchen applies the bite; a full creature refuses with a sound. A food with no stock
// shows 0 and cannot be thrown.
class objetoinfla : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "objetoinfla"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Plays the refusal once, only when this item's audio source is enabled.
  void beepNoHambre();
  // One step of the throb: the height swings about ±0.5 round its start at 1.5 a second.
  void Infla();
  // The tap test on release: throws the food, or refuses it when the creature is full.
  void Detecta();
  // Takes `cantidad` units from the stock, shows and stores it, and flushes the store.
  void Inventario(int cantidad);

  bool InvEscala = false;  // throb direction: false growing, true shrinking
  glm::vec3 Origen{1.0f};  // local scale at start
  engine::Text* Info = nullptr;  // the stock count, on the item's own label
  int Mueve = 0;  // 0 on the tray, 1 first leg of the flight, 2 second leg
  glm::vec3 Posini{0.0f};  // local position at start
  std::shared_ptr<const engine::AudioClip> Lanza{};
  std::shared_ptr<const engine::AudioClip> NoJambre{};
  std::string Nombre{};  // the object's name: the food and its stock key
  int Stock = 0;

  // The item's world x is strictly inside this band: it is the one in the middle.
  static constexpr float kMitad = 0.2f;

 private:
  bool EnMedio() const;
  void MuestraStock();
  void Vuela(float dt);
  // The stock label's canvas: the first object on the item or under it with a screen rect.
  engine::GameObject* Canvas() const;
  // The food disappears into the creature's mouth for the second leg of its flight.
  void Visible(bool visible);
  std::vector<engine::MeshRenderer*> piezas_{};
};
