#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) {
    spawnCarry_ = 0.0f;
    return;
  }
  spawnCarry_ += rate * dt;
  Random& random = jitter_;
  while (spawnCarry_ >= 1.0f) {
    spawnCarry_ -= 1.0f;
    if (particles_.size() >= maxParticles) continue;
    const glm::vec3 v(random.Range(-spread, spread), speed, random.Range(-spread, spread));
    particles_.push_back({transform().Position(), v, 0.0f, lifetime});
  }
}

}  // namespace engine
