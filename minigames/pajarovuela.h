#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
struct AudioClip;
}

// A bird crossing the board from right to left behind the platforms; it goes a second after
// it has left the board.
class pajarovuela : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "pajarovuela"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  float vel = 3.0f;  // units per second; drawn at start
  std::shared_ptr<const engine::AudioClip> Pio{};  // wired: its chirp as it flies in
  bool Saliendo = false;  // past the board's left edge, going

 private:
  engine::Sequence Quita();
};
