#pragma once

#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

struct BoxShape {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
};
struct SphereShape {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
};

// A shape that rays hit and triggers overlap; it follows its object's transform.
class Collider : public Component {
 public:
  Collider() = default;
  explicit Collider(BoxShape box) : shape(box) {}
  explicit Collider(SphereShape sphere) : shape(sphere) {}

  std::variant<BoxShape, SphereShape> shape = BoxShape{};
  bool isTrigger = false;

  // Distance along the ray to the first hit, if within maxDistance.
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const;
  // The world-space box that holds the shape.
  std::pair<glm::vec3, glm::vec3> WorldBounds() const;
};

// A body moved by the physics step: velocity, gravity.
class Rigidbody : public Component {
 public:
  glm::vec3 velocity{0.0f};
  bool useGravity = true;
  bool isKinematic = false;  // moved by the game, not by the physics step
  float mass = 1.0f;

  void AddForce(glm::vec3 force) { pendingForce_ += force; }

 private:
  friend class Physics;
  glm::vec3 pendingForce_{0.0f};
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
  GameObject& gameObject() const;
};

// Ray queries against every active collider, and the fixed step for rigid bodies.
class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(&engine) {}

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f) const;
  // Every hit within maxDistance, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f) const;

  // One fixed step: integrate bodies, then report triggers that began or ended overlapping.
  void Step(float dt);

 private:
  std::vector<Collider*> ActiveColliders() const;
  Engine* engine_ = nullptr;
  std::set<std::pair<std::uint64_t, std::uint64_t>> overlapping_;  // object ids, trigger first
};

}  // namespace engine
