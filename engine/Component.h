#pragma once

namespace engine {

class Engine;
class GameObject;
class Transform;

// Anything attached to a game object: behaviours, colliders, cameras, audio sources...
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // False for a component made on its own, outside any object (as some tests do).
  bool Attached() const { return owner_ != nullptr; }
  Transform& transform() const;
  Engine& engine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active together with all its parents.
  bool IsActiveAndEnabled() const;

 protected:
  // Hooks for subclasses that care about being switched on and off.
  virtual void OnEnabledChanged(bool /*enabled*/) {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
};

}  // namespace engine
