#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One status button of the main room: shows the value the creature sends as a percentage
// for a few seconds with a small pop (and for as long as the value is low, so the need that
// is the problem stays in sight), a warning ring while the value is very low, and a buzz when
// the value reaches exactly 90. Pressing it shows its last value again.
class controlboton : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "controlboton"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // A value below this stays on show.
  static constexpr int kBajo = 30;

  // Shows a value, clamped to 0..100.
  void SetInfo(int info);
  // The button's click: shows the current value again.
  void BotonPulsado();

  engine::Text* InfoBtn = nullptr;   // the percentage: the first text among the button's children
  engine::Button* EsteBtn = nullptr;  // the button on this object
  float TMuestra = 0.0f;              // running time the text was last shown; -1 hidden; 0 never shown
  int InfoVal = 0;                    // the value shown
  engine::Image* Aro = nullptr;       // warning ring, wired
  std::shared_ptr<const engine::AudioClip> SonidoVibra;  // played when a ringed button reaches 90
  float Vibrando = 0.0f;              // running time the buzz started; 0 when not buzzing
};
