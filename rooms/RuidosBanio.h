#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

class botonsponjascr;

// The bath's running sounds, from what the bath is doing: the sponge rasps while it raises
// foam, the towel rubs while it dries, and the water plops as the tub comes full.
class RuidosBanio : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "RuidosBanio"; }

  void Update() override;

  botonsponjascr* Banio = nullptr;
  std::shared_ptr<const engine::AudioClip> Frota{};
  std::shared_ptr<const engine::AudioClip> Toalla{};
  std::shared_ptr<const engine::AudioClip> Chapoteo{};
  float Cada = 0.45f;  // seconds between strokes of the sponge or the towel

 private:
  float espera_ = 0.0f;
  float secadoAnterior_ = 0.0f;
  bool llena_ = false;
};
