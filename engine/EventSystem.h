#pragma once

#include <cstdint>

namespace engine {

class Engine;
class GameObject;

// Routes the primary pointer to the retained UI: the topmost widget under it (the one
// drawn last) gets pointer-down and pointer-up; a release over the pressed button is a
// click. Typed text goes to the focused text field.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(&engine) {}

  // Runs once a frame, after input is in and before the behaviours update.
  void Process();
  // The topmost UI object under a screen point (pixels from the bottom-left), or nullptr.
  GameObject* WidgetAt(float x, float y) const;
  GameObject* Pressed() const;
  // The object of the text field that has the focus, or nullptr.
  GameObject* Focused() const;
  // Gives the focus to the text field on `object` (nullptr: to none).
  void Focus(GameObject* object);
  // A click delivered to `object` as a pointer released over it would: its button fires, its
  // switch flips (each only when interactable and enabled). False when nothing took it.
  bool Click(GameObject& object);

 private:
  Engine* engine_ = nullptr;
  std::uint64_t pressedId_ = 0;
  std::uint64_t focusedId_ = 0;
};

}  // namespace engine
