#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
struct AudioClip;
}  // namespace engine

// The camera room's way out: its exit button or the back key stops the camera, dims the
// screen and opens the main room.
class interfacerealidad : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "interfacerealidad"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Update() override;

  // Plays the click once, when this object's audio source is enabled.
  void soloBeep();
  // Bound to the exit button.
  void BotonSalir();

  std::shared_ptr<const engine::AudioClip> Beep{};
  engine::GameObject* PanelOscuro = nullptr;  // dims the screen while the next room loads
  engine::Color colorfinal{0.0f, 0.0f, 0.0f, 0.75f};  // what the dimmer fades towards
};
