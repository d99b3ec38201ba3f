#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Where an object is: local position, rotation and scale relative to its parent.
// World values are derived from the parent chain on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Transform* Parent() const { return parent_; }
  // Re-parents; by default the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return children_; }
  // A direct child by name, or nullptr.
  Transform* FindChild(std::string_view name) const;

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) { localScale_ = s; }
  glm::vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
  // The world scale, ignoring any shear from rotated parents.
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

  // Moves by `delta`, along the object's own axes unless `space` is World.
  void Translate(glm::vec3 delta, Space space = Space::Self);
  // Turns by Euler angles, about the object's own axes unless `space` is World.
  void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
  // Turns so that +z points at `target`; nothing happens when the target is where we are.
  void LookAt(glm::vec3 target, glm::vec3 up = {0.0f, 1.0f, 0.0f});

  glm::mat4 LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();

  GameObject* owner_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace engine
