#include "engine/Behaviour.h"

#include "engine/Engine.h"

namespace engine {

void Behaviour::StartSequence(Sequence sequence) { sequences_.Start(std::move(sequence), engine().time()); }

Time& Behaviour::time() const { return engine().time(); }
Input& Behaviour::input() const { return engine().input(); }
Random& Behaviour::random() const { return engine().random(); }
Log& Behaviour::log() const { return engine().log(); }
PrefStore& Behaviour::prefs() const { return engine().prefs(); }
GameObject* Behaviour::Find(std::string_view name) const { return engine().Find(name); }

void Behaviour::SendMessageTo(std::string_view objectName, std::string_view message, MessageArg arg) const {
  engine().SendMessage(objectName, message, arg);
}

void Behaviour::LoadScene(std::string_view name) const { engine().LoadScene(name); }

}  // namespace engine
