#pragma once

#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {

struct Texture;

// Emits small billboards (hearts, sparkles) from its object while emission is on.
class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float life = 1.0f;
  };

  float rate = 12.0f;      // particles per second while emitting
  float lifetime = 1.2f;   // seconds
  float speed = 1.5f;      // upward speed
  float spread = 0.6f;     // sideways speed range
  float size = 0.3f;
  Color color{1.0f, 0.4f, 0.6f, 1.0f};
  std::shared_ptr<Texture> texture{};  // drawn on each billboard, tinted by `color`; none: a soft spot
  std::size_t maxParticles = 64;

  void SetEmission(bool on) { emitting_ = on; }
  bool Emitting() const { return emitting_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  // Ages, moves and spawns particles. The spawn jitter has a generator of its own, so
  // whether particles show never changes the game's own random draws.
  void Simulate(float dt);

 private:
  Random jitter_{0x5eed};
  bool emitting_ = false;
  float spawnCarry_ = 0.0f;
  std::vector<Particle> particles_;
};

}  // namespace engine
