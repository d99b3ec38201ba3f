#include "engine/UiBinding.h"

#include "engine/Engine.h"

namespace engine {

UiBinding UiBinding::To(const Behaviour& target, std::string method, MessageArg arg) {
  UiBinding b;
  b.objectId = target.gameObject().Id();
  b.className = std::string(target.ClassName());
  b.method = std::move(method);
  b.arg = std::move(arg);
  // Checked as the scene wires it, so a mistyped method fails the scene's build (and its
  // tests) instead of a tap that does nothing.
  const MessageTableBase* table = target.Messages();
  const MessageResult check = table ? table->Check(b.method, b.arg) : MessageResult::Unknown;
  if (check == MessageResult::Unknown) {
    target.engine().log().Error("button binding " + b.className + "." + b.method + " on \"" +
                                target.gameObject().Name() + "\": " + b.className + " has no message \"" +
                                b.method + "\"");
  } else if (check == MessageResult::BadArgument) {
    target.engine().log().Error("button binding " + b.className + "." + b.method + " on \"" +
                                target.gameObject().Name() + "\" cannot take the argument \"" +
                                MessageArgText(b.arg) + "\"");
  }
  return b;
}

UiBinding UiBinding::Call(std::function<void()> fn) {
  UiBinding b;
  b.function = std::move(fn);
  return b;
}

void FireBindings(Engine& engine, const std::vector<UiBinding>& bindings) {
  // Copy: a bound operation may rebuild the widget's own bindings.
  const std::vector<UiBinding> toFire = bindings;
  for (const UiBinding& b : toFire) {
    if (b.function) {
      b.function();
      continue;
    }
    GameObject* object = engine.FindById(b.objectId);
    Behaviour* target = object ? object->FindBehaviour(b.className) : nullptr;
    if (!target) {
      engine.log().Error("button binding " + b.className + "." + b.method + ": its object is gone");
      continue;
    }
    engine.Invoke(*target, b.method, b.arg);
  }
}

}  // namespace engine
