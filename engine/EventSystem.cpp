/*
 * Turns a frame's pointer and keyboard input into calls on widgets. On a press, Process finds the
 * topmost widget, climbs from it to the object that takes the press and stores that object's id;
 * on release it looks the id up again, sends pointer-up and, if the pointer is still over the
 * widget, calls Click. Focus moves in the press step, so text typed in that frame already reaches
 * the new field. The pressed and focused objects are kept as ids, 0 meaning none, and resolved
 * through the engine when needed.
 */
#include "engine/EventSystem.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/UiSounds.h"
#include "engine/UiWidgets.h"

namespace engine {

namespace {

// A grouping object with nothing but a RectTransform lets the pointer through to what is drawn
// beneath it; one enabled Image, Button, Toggle or InputField is enough to catch it.
bool IsPointerTarget(const GameObject& o) {
  if (!o.GetComponent<RectTransform>()) return false;
  const auto on = [](const Component* c) { return c && c->Enabled(); };
  return on(o.GetComponent<Image>()) || on(o.GetComponent<Button>()) || on(o.GetComponent<Toggle>()) ||
         on(o.GetComponent<InputField>());
}

// Draw order: parents before children, siblings in creation order; the last drawn is on top.
void CollectDrawOrder(GameObject& o, std::vector<GameObject*>& out) {
  // Stopping here leaves out the whole subtree, since children are reached only through their
  // parent.
  if (!o.ActiveSelf()) return;
  out.push_back(&o);
  for (Transform* child : o.transform().Children()) CollectDrawOrder(child->gameObject(), out);
}

// The pointer hooks bubble up the parent chain to the first behaviour that handles them.
template <class Hook>
GameObject* Bubble(GameObject* from, Hook hook) {
  for (GameObject* o = from; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    bool handled = false;
    for (Behaviour* b : o->GetComponents<Behaviour>()) {
      if (b->IsActiveAndEnabled() && hook(*b)) handled = true;
    }
    // A widget ends the climb even when no hook handled the press: from an Image that is a child
    // of a Button, the climb reaches the Button and returns it.
    if (handled || o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<InputField>()) {
      return o;
    }
  }
  return from;
}

}  // namespace

GameObject* EventSystem::WidgetAt(float x, float y) const {
  std::vector<GameObject*> order;
  for (GameObject* o : engine_->Objects()) {
    if (!o->transform().Parent()) CollectDrawOrder(*o, order);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    if (!IsPointerTarget(*o) || !o->ActiveInHierarchy()) continue;
    if (o->GetComponent<RectTransform>()->Rect().Contains({x, y})) return o;
  }
  return nullptr;
}

GameObject* EventSystem::Pressed() const { return pressedId_ ? engine_->FindById(pressedId_) : nullptr; }

GameObject* EventSystem::Focused() const { return focusedId_ ? engine_->FindById(focusedId_) : nullptr; }

void EventSystem::Focus(GameObject* object) {
  // Unfocus before the id is cleared, because the old field is found through it.
  if (GameObject* old = Focused()) {
    if (InputField* f = old->GetComponent<InputField>()) f->SetFocused(false);
  }
  focusedId_ = 0;
  InputField* field = object ? object->GetComponent<InputField>() : nullptr;
  if (field) {
    field->SetFocused(true);
    focusedId_ = object->Id();
  }
}

bool EventSystem::Click(GameObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  // A press the widget's own handlers make no sound for gets the scene's shared click.
  const std::size_t soundsBefore = engine_->audio().Played().size();
  bool taken = false;
  if (Button* button = object.GetComponent<Button>(); button && button->interactable && button->Enabled()) {
    FireBindings(*engine_, button->onClick);
    taken = true;
  }
  if (Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->interactable && toggle->Enabled()) {
    toggle->SetIsOn(!toggle->IsOn());
    taken = true;
  }
  // The count tells whether a handler played something: 3 before and 3 after plays the shared
  // click, 3 and then 4 does not.
  if (taken && engine_->audio().Played().size() == soundsBefore) {
    const auto shared = engine_->FindAll<UiSounds>();
    if (!shared.empty()) shared.front()->PlayClick();
  }
  return taken;
}

void EventSystem::Process() {
  Input& in = engine_->input();
  const glm::vec2 p = in.PointerPosition();
  const PointerEvent event{p, 0};

  if (in.PointerDown()) {
    GameObject* hit = WidgetAt(p.x, p.y);
    in.SetPointerOverUi(hit != nullptr);
    GameObject* target = hit ? Bubble(hit,
                                      [&](Behaviour& b) {
                                        // Stays false when the hook throws, so the throwing
                                        // behaviour does not stop the climb.
                                        bool handled = false;
                                        engine_->Guard(b, "OnPointerDown", [&] { handled = b.OnPointerDown(event); });
                                        return handled;
                                      })
                             : nullptr;
    pressedId_ = target ? target->Id() : 0;
    if (target) {
      if (Button* button = target->GetComponent<Button>(); button && button->interactable) button->pressed_ = true;
    }
    InputField* field = target ? target->GetComponent<InputField>() : nullptr;
    if (GameObject* old = focusedId_ ? engine_->FindById(focusedId_) : nullptr) {
      if (InputField* f = old->GetComponent<InputField>(); f && f != field) f->SetFocused(false);
    }
    focusedId_ = 0;
    if (field && field->interactable) {
      field->SetFocused(true);
      focusedId_ = target->Id();
    }
  }

  // Comes after the press step, so a press and release within one frame can still click.
  if (in.PointerUp() && pressedId_) {
    GameObject* pressed = engine_->FindById(pressedId_);
    // Cleared before the hooks run, so Pressed() already gives nullptr inside them.
    pressedId_ = 0;
    if (pressed) {
      for (Behaviour* b : pressed->GetComponents<Behaviour>()) {
        if (b->IsActiveAndEnabled()) engine_->Guard(*b, "OnPointerUp", [&] { b->OnPointerUp(event); });
      }
      Button* button = pressed->GetComponent<Button>();
      if (button) button->pressed_ = false;
      // A click is a release over the same widget it went down on.
      GameObject* under = WidgetAt(p.x, p.y);
      // A direct child counts as the widget itself: releasing over a Button's Image child still
      // clicks the Button.
      const bool over = under && (under == pressed || under->transform().Parent() == &pressed->transform());
      if (over) Click(*pressed);
    }
  }

  if (focusedId_) {
    GameObject* focused = engine_->FindById(focusedId_);
    InputField* field = focused ? focused->GetComponent<InputField>() : nullptr;
    // A field that was removed or hidden since it got the focus loses it here.
    if (!field || !focused->ActiveInHierarchy()) {
      focusedId_ = 0;
    } else {
      if (!in.TypedText().empty()) field->Append(in.TypedText());
      if (in.KeyDown(Key::Backspace)) field->Backspace();
      field->UpdateCaret();
    }
  }
}

}  // namespace engine
