#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
class Rigidbody;
struct AudioClip;
}  // namespace engine

// The jumper: a rigid body under gravity that bounces at once off whatever it lands on,
// always to the same height, and is steered sideways by the device's tilt, never past the
// board's edges.
class Playermovement : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Playermovement"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Jump();  // only when grounded: a fresh take-off

  float movementSpeed = 5.0f;  // sideways units per second per g of tilt
  bool isGrounded = false;
  std::shared_ptr<const engine::AudioClip> Salta{};  // wired: each jump
  std::shared_ptr<const engine::AudioClip> SaltaMuelle{};  // wired: a jump off a sliding platform
  int Saltos = 0;  // jumps so far

 private:
  engine::Rigidbody* Cuerpo() const;
  bool sobreMovil_ = false;  // the ground found was a sliding platform
};
