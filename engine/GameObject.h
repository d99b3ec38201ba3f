/*
 * Owns the components of one scene object and finds them again by type. AddComponent builds a
 * component, Attach stores it and marks the engine's lists stale, and the lookups scan the
 * components in the order they were added. The tree itself is held by the transforms: parents and
 * children are reached through them, both for the active check and for the search in children.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A named thing in a scene: a transform, a tag, an active flag and its components.
class GameObject {
 public:
  GameObject(Engine& engine, std::string name, std::uint64_t id)
      : engine_(&engine), name_(std::move(name)), id_(id), transform_(*this) {}
  // The transform and the components refer back to this object, so copies of them would stay tied
  // to the original.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Engine& engine() const { return *engine_; }
  std::uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool ActiveSelf() const { return active_; }
  // Only flips the flag; children are affected because ActiveInHierarchy checks their parents when
  // asked.
  void SetActive(bool active) { active_ = active; }
  // Active, and so are all its parents.
  bool ActiveInHierarchy() const;

  // Survives scene loads (the engine keeps it and its children).
  bool KeptAcrossLoads() const { return keep_; }
  void KeepAcrossLoads() { keep_ = true; }
  bool Destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties `component`; the component itself stays at the same heap
    // address.
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      // The cast also matches base classes, so asking for Behaviour gives the first behaviour of
      // whatever class.
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }

  // This object first, then its children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Each child repeats this check, so an inactive child hides its whole branch.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The behaviour whose class is named `className`, or nullptr.
  Behaviour* FindBehaviour(std::string_view className) const;

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);

  Engine* engine_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  std::uint64_t id_ = 0;
  Transform transform_;
  bool active_ = true;
  bool keep_ = false;
  bool destroyed_ = false;
  // In the order added, which decides what GetComponent returns when several match.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
