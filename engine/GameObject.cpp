/*
 * Ties components to their object: attaching sets the owner, and teardown removes them, last added
 * first.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

namespace engine {

GameObject::~GameObject() {
  // Components may look at their object (and its transform) while they go.
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  // Starts at the object itself; one inactive ancestor is enough to give false.
  for (const Transform* t = &transform_; t; t = t->Parent()) {
    if (!t->gameObject().active_) return false;
  }
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before the engine is told its component lists are stale.
  component->owner_ = this;
  components_.push_back(std::move(component));
  engine_->StructureChanged();
}

Behaviour* GameObject::FindBehaviour(std::string_view className) const {
  for (const auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->ClassName() == className) return b;
  }
  return nullptr;
}

}  // namespace engine
