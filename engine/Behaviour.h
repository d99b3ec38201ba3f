#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Messages.h"
#include "engine/Sequence.h"

namespace engine {

class Collider;
class GameObject;
class Input;
class Log;
class PrefStore;
class Random;
class Time;

// Where a pointer event happened, for the pointer hooks of UI behaviours.
struct PointerEvent {
  glm::vec2 position{0.0f};
  int pointerId = 0;
};

// The base of every game behaviour. Override only the hooks you need; each does nothing
// by default. Spawns, destroys and scene loads asked for in a hook happen at the end of
// the frame.
class Behaviour : public Component {
 public:
  // The class's declared name, used by `call CLASS.METHOD` and field checks.
  virtual std::string_view ClassName() const { return "Behaviour"; }
  // The named messages and button bindings this class answers (nullptr: none).
  virtual const MessageTableBase* Messages() const { return nullptr; }
  // The named messages this class sends (checked when a scene is built; empty: none).
  virtual std::span<const SentMessage> SentMessages() const { return {}; }
  // The fields this class lets checks read by name (nullptr: none).
  virtual const FieldTableBase* Fields() const { return nullptr; }

  virtual void Awake() {}        // once, when attached
  virtual void Start() {}        // once, before the first Update
  virtual void Update() {}       // every frame while active and enabled
  virtual void FixedUpdate() {}  // every physics step
  virtual void OnGUI() {}        // every frame, to draw immediate-mode GUI
  virtual void OnPostRender() {} // after the cameras have drawn
  virtual void OnDestroy() {}    // before the object goes away
  // The game is about to be saved and may not come back (a quit, a page hidden or closed):
  // store what lives only in memory. The save follows.
  virtual void OnSuspend() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Retained-UI pointer hooks; return whether the event was handled.
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  virtual bool OnPointerUp(const PointerEvent&) { return false; }

  bool Started() const { return started_; }

  // Runs a timed sequence owned by this behaviour: up to its first wait now, then on.
  void StartSequence(Sequence sequence);
  void StopAllSequences() { sequences_.StopAll(); }
  SequenceRunner& Sequences() { return sequences_; }

 protected:
  // Shortcuts to the engine this behaviour lives in.
  Time& time() const;
  Input& input() const;
  Random& random() const;
  Log& log() const;
  PrefStore& prefs() const;
  // The first active object with this exact name, or nullptr.
  GameObject* Find(std::string_view name) const;
  // Sends a named message to the object named `objectName`; an absent object is skipped.
  // With `requireReceiver`, an object where nothing answers gives an error line. A message
  // missing from SentMessages() is logged as an error, so the list stays what is sent.
  // Returns whether something answered.
  bool SendMessageTo(std::string_view objectName, std::string_view message, MessageArg arg = {},
                     bool requireReceiver = false) const;
  void LoadScene(std::string_view name) const;

 private:
  friend class Engine;
  bool awake_ = false;
  bool started_ = false;
  SequenceRunner sequences_;
};

}  // namespace engine
