#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A line that says, for a few seconds, why what the player just did did not count (a scrub
// let go too soon, a food the purse cannot pay). A new reason replaces the one on show.
class AvisoBreve : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AvisoBreve"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Shows `texto` from now for `Segundos`.
  void Di(const std::string& texto);
  // What is on show now ("" when nothing is).
  std::string Muestra() const;

  engine::GameObject* Panel = nullptr;  // shown while a reason is
  engine::Text* Texto = nullptr;
  float Segundos = 3.0f;

 private:
  double desde_ = -1.0;  // running time the reason went up; below 0 when none is shown
};
