#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The bedroom's controller: sets the music and takes the player back to the main room,
// storing the rest the sleeping creature gained.
class InterfaceHabitacion : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "InterfaceHabitacion"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  // The rest slept so far is stored when the game quits or goes out of sight.
  void OnSuspend() override;

  // Plays the click once, only when this object's audio source is enabled.
  void soloBeep();
  // Stores the rest, flushes the store and goes back to the main room.
  void BotonSalir();

  std::shared_ptr<const engine::AudioClip> Beep{};
  engine::GameObject* PanelOscuro = nullptr;  // dims the room while the main room loads
};
