#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Behaviour::StartSequence(Sequence sequence) { sequences_.Start(std::move(sequence), engine().time()); }

Time& Behaviour::time() const { return engine().time(); }
Input& Behaviour::input() const { return engine().input(); }
Random& Behaviour::random() const { return engine().random(); }
Log& Behaviour::log() const { return engine().log(); }
PrefStore& Behaviour::prefs() const { return engine().prefs(); }
GameObject* Behaviour::Find(std::string_view name) const { return engine().Find(name); }

bool Behaviour::SendMessageTo(std::string_view objectName, std::string_view message, MessageArg arg,
                              bool requireReceiver) const {
  const std::span<const SentMessage> declared = SentMessages();
  const bool listed = std::any_of(declared.begin(), declared.end(), [&](const SentMessage& m) {
    return m.object == objectName && m.message == message;
  });
  if (!declared.empty() && !listed) {
    log().Error(std::string(ClassName()) + " sends \"" + std::string(message) + "\" to \"" +
                std::string(objectName) + "\", which its list of sent messages does not name");
  }
  return engine().SendMessage(objectName, message, arg, requireReceiver);
}

void Behaviour::LoadScene(std::string_view name) const { engine().LoadScene(name); }

}  // namespace engine
