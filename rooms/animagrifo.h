#pragma once

#include "engine/Behaviour.h"
#include "engine/Physics.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class TexturaPantalla;

// The bathroom's faucet: a tap opens it (the water runs and "NivelAgua" rises), a tap closes
// it; once the tub is full it closes itself and the sponge becomes available.
class animagrifo : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "animagrifo"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Turns the handle to open (for an animation event or a button).
  void abregrifo();

  float nivelAgua = 0.0f;  // the full tub's height, the marker's as placed in the scene
  bool abierto = false;    // the water is running
  engine::ParticleSystem* Particulas = nullptr;  // the jet
  TexturaPantalla* texturabtn = nullptr;         // the sponge, enabled when the tub is full
  engine::GameObject* ConoInfo = nullptr;        // the hint, until the first opening
  engine::RaycastHit hitInfo{};

  static constexpr float kVacio = -0.009f;  // the empty tub's water height
  static constexpr float kLlenado = 0.002f;  // height per second while running

 private:
  engine::Animator* Clips() const;
  bool Sonando() const;
  void Cierra();
  void Agua(bool corre);
};
