#include "engine/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

namespace engine {

Engine::Engine(const SceneRegistry& scenes, PrefStore& prefs) : scenes_(&scenes), prefs_(&prefs) {}

Engine::~Engine() {
  // Behaviours' OnDestroy hooks may still reach the engine, so objects go while it is whole.
  // Index loop: a hook may create objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    for (Behaviour* b : objects_[i]->GetComponents<Behaviour>()) {
      b->StopAllSequences();
      Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
  }
  objects_.clear();
}

void Engine::Suspend() {
  for (Behaviour* b : LiveBehaviours()) {
    if (b->started_) Guard(*b, "OnSuspend", [b] { b->OnSuspend(); });
  }
}

UiLayout Engine::uiLayout() const {
  return UiLayout::For({static_cast<float>(input_.ScreenWidth()), static_cast<float>(input_.ScreenHeight())},
                       input_.Safe(), ads().BannerHeight());
}

double Engine::NowUtc() const {
  if (clockSource_) return clockSource_() + clockOffset_;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count() + clockOffset_;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
  GameObject& object = *objects_.back();
  StructureChanged();
  if (parent) {
    object.transform().SetParent(&parent->transform(), false);
    // A child made under an object that is going (from its OnDestroy, say) goes with it.
    if (parent->destroyed_) Destroy(object);
  }
  return object;
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  pendingDestroy_.push_back(&object);
  for (Transform* child : object.transform().Children()) Destroy(child->gameObject());
}

std::vector<GameObject*> Engine::Objects() const {
  std::vector<GameObject*> live;
  live.reserve(objects_.size());
  for (const auto& o : objects_) {
    if (!o->destroyed_) live.push_back(o.get());
  }
  return live;
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->Name() == name && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->Name() == name) return o.get();
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->Tag() == tag && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* Engine::FindById(std::uint64_t id) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->Id() == id) return o.get();
  }
  return nullptr;
}

Behaviour* Engine::FindBehaviour(std::string_view className) const {
  for (const auto& o : objects_) {
    if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
    if (Behaviour* b = o->FindBehaviour(className); b && b->Enabled()) return b;
  }
  return nullptr;
}

Camera* Engine::MainCamera() const {
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->Tag() != "MainCamera" || !o->ActiveInHierarchy()) continue;
    if (Camera* c = o->GetComponent<Camera>(); c && c->Enabled()) return c;
  }
  return nullptr;
}

void Engine::Threw(Behaviour& behaviour, std::string_view what, const std::exception_ptr& error) {
  std::string why = "an exception that is not a std::exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    why = e.what();
  } catch (...) {
  }
  const std::string line = std::string(what) + " of " + std::string(behaviour.ClassName()) + " on \"" +
                           behaviour.gameObject().Name() + "\" threw: " + why;
  log_.Error(line + "; the game saves and stops");
  // Off, so none of its hooks or sequences run again before the platform stops; its
  // sequences are left in place, as one of them may be the caller.
  behaviour.SetEnabled(false);
  if (fault_.empty()) fault_ = line;
  Quit();
}

bool Engine::Invoke(Behaviour& target, std::string_view message, const MessageArg& arg) {
  const MessageTableBase* table = target.Messages();
  MessageResult result = MessageResult::Unknown;
  if (table) {
    const std::string what = "message \"" + std::string(message) + "\"";
    if (!Guard(target, what, [&] { result = table->Invoke(target, message, arg); })) return false;
  }
  if (result == MessageResult::Unknown) {
    log_.Error(std::string(target.ClassName()) + " on \"" + target.gameObject().Name() +
               "\" has no message \"" + std::string(message) + "\"");
  } else if (result == MessageResult::BadArgument) {
    log_.Error("message \"" + std::string(message) + "\" to " + std::string(target.ClassName()) +
               " cannot take the argument \"" + MessageArgText(arg) + "\"");
  }
  return result == MessageResult::Handled;
}

bool Engine::SendMessage(std::string_view objectName, std::string_view message, const MessageArg& arg,
                         bool requireReceiver) {
  GameObject* object = Find(objectName);
  if (!object) return false;
  bool receiver = false;
  bool answered = false;
  for (Behaviour* b : object->GetComponents<Behaviour>()) {
    const MessageTableBase* table = b->Messages();
    if (!table || !table->Has(message)) continue;
    receiver = true;
    answered = Invoke(*b, message, arg) || answered;
  }
  // A receiver that refused the argument has already said so; one line is enough.
  if (!receiver && requireReceiver) {
    log_.Error("SendMessage \"" + std::string(message) + "\" to \"" + std::string(objectName) +
               "\" has no receiver");
  }
  return answered;
}

void Engine::LoadScene(std::string_view name) {
  if (auto index = scenes_->IndexOf(name)) {
    pendingScene_ = *index;
  } else {
    log_.Error("scene \"" + std::string(name) + "\" is not in the scene order");
  }
}

void Engine::LoadScene(std::size_t index) {
  if (index < scenes_->Count()) {
    pendingScene_ = index;
  } else {
    log_.Error("scene index " + std::to_string(index) + " is not in the scene order");
  }
}

void Engine::LoadSceneNow(std::string_view name) {
  if (auto index = scenes_->IndexOf(name)) {
    BuildScene(*index);
  } else {
    log_.Error("scene \"" + std::string(name) + "\" is not in the scene order");
  }
}

const Engine::ComponentLists& Engine::Components() const {
  if (!listsStale_) return lists_;
  lists_ = {};
  for (const auto& o : objects_) {
    if (o->destroyed_) continue;
    for (const auto& c : o->Components()) {
      Component* component = c.get();
      if (auto* b = dynamic_cast<Behaviour*>(component)) lists_.behaviours.push_back(b);
      else if (auto* collider = dynamic_cast<Collider*>(component)) lists_.colliders.push_back(collider);
      else if (auto* body = dynamic_cast<Rigidbody*>(component)) lists_.bodies.push_back(body);
      else if (auto* animator = dynamic_cast<Animator*>(component)) lists_.animators.push_back(animator);
      else if (auto* particles = dynamic_cast<ParticleSystem*>(component)) lists_.particles.push_back(particles);
      else if (auto* text = dynamic_cast<Text*>(component)) lists_.texts.push_back(text);
    }
  }
  listsStale_ = false;
  return lists_;
}

namespace {
bool Runs(const Behaviour* b) { return !b->gameObject().Destroyed() && b->IsActiveAndEnabled(); }
}  // namespace

void Engine::RunStarts() {
  if (unstartedStale_) {
    // New behaviours join the waiting list; started ones never return to it.
    unstartedStale_ = false;
    unstarted_.clear();
    for (Behaviour* b : Components().behaviours) {
      if (!b->started_) unstarted_.push_back(b);
    }
  }
  if (unstarted_.empty()) return;
  std::vector<Behaviour*> fresh;
  for (Behaviour* b : unstarted_) {
    if (Runs(b)) fresh.push_back(b);
  }
  for (Behaviour* b : fresh) {
    // An Awake earlier in this pass may have switched b off before it started; it is not
    // woken a second time when it comes back.
    if (Runs(b) && !b->awake_) {
      b->awake_ = true;
      Guard(*b, "Awake", [b] { b->Awake(); });
    }
  }
  for (Behaviour* b : fresh) {
    if (Runs(b) && !b->started_) {
      b->started_ = true;
      Guard(*b, "Start", [b] { b->Start(); });
    }
  }
  // Start hooks may have added objects: those are picked up with the next rebuild.
  std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_ || b->gameObject().Destroyed(); });
}

void Engine::Frame(float realSeconds) {
  const int fixedSteps = time_.BeginFrame(realSeconds);
  // Replies and camera frames that came in since the last frame, before anyone looks.
  http().Poll();
  cameras().Poll(realSeconds);
  // An advert on the whole screen takes the player's input: the game below gets none.
  input_.SetWithheld(false);
  input_.SetWithheld(ads().Advance(input_, time_.UnscaledDeltaTime()));
  RunStarts();

  for (int i = 0; i < fixedSteps; ++i) {
    physics_.Step(time_.FixedDeltaTime());
    for (Behaviour* b : LiveBehaviours()) {
      if (Runs(b) && b->started_) Guard(*b, "FixedUpdate", [b] { b->FixedUpdate(); });
    }
  }

  eventSystem_.Process();

  const std::vector<Behaviour*> behaviours = LiveBehaviours();
  for (Behaviour* b : behaviours) {
    if (Runs(b) && b->started_) Guard(*b, "Update", [b] { b->Update(); });
  }

  const float dt = time_.DeltaTime();
  const ComponentLists lists = Components();
  for (Animator* animator : lists.animators) {
    if (!animator->gameObject().Destroyed() && animator->IsActiveAndEnabled()) animator->Advance(dt);
  }
  for (ParticleSystem* particles : lists.particles) {
    if (!particles->gameObject().Destroyed() && particles->IsActiveAndEnabled()) particles->Simulate(dt);
  }

  for (Behaviour* b : LiveBehaviours()) {
    if (Runs(b)) Guard(*b, "a timed sequence", [&] { b->sequences_.Resume(SequenceRunner::Phase::Frame, time_); });
  }

  ApplyDestroys();
  // A saved game read late: the scene is built again from it (unless another one is coming).
  if (prefs_->TakeSceneReload() && !pendingScene_ && !currentScene_.empty()) LoadScene(currentScene_);
  // A scene loaded now starts before it is first drawn, so what its start hooks hide or
  // set up never flashes on screen.
  if (ApplySceneLoad()) RunStarts();

  gui_.BeginFrame(input_);
  for (Behaviour* b : LiveBehaviours()) {
    if (Runs(b) && b->started_) Guard(*b, "OnGUI", [b] { b->OnGUI(); });
  }
  ads().Draw(gui_);
  CollectDrawnTexts();
  if (renderer_) renderer_->Render(*this);
  for (Behaviour* b : LiveBehaviours()) {
    if (Runs(b) && b->started_) Guard(*b, "OnPostRender", [b] { b->OnPostRender(); });
  }
  for (Behaviour* b : LiveBehaviours()) {
    if (Runs(b)) {
      Guard(*b, "a timed sequence", [&] { b->sequences_.Resume(SequenceRunner::Phase::EndOfFrame, time_); });
    }
  }
  ApplyDestroys();
  input_.SetWithheld(false);
  input_.ClearFrameEdges();
  prefs_->Tick(time_.RealTime());
}

void Engine::ApplyDestroys() {
  if (pendingDestroy_.empty()) return;
  std::vector<GameObject*> doomed;
  // An OnDestroy hook may destroy more objects; they go in this same pass, so nothing is
  // freed while still queued.
  for (std::size_t next = 0; !pendingDestroy_.empty();) {
    doomed.insert(doomed.end(), pendingDestroy_.begin(), pendingDestroy_.end());
    pendingDestroy_.clear();
    for (; next < doomed.size(); ++next) {
      for (Behaviour* b : doomed[next]->GetComponents<Behaviour>()) {
        b->StopAllSequences();
        Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
      }
    }
  }
  for (GameObject* o : doomed) {
    o->transform().DetachFromParent();
    for (Transform* child : o->transform().Children()) child->parent_ = nullptr;
    o->transform().children_.clear();
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  StructureChanged();
}

bool Engine::ApplySceneLoad() {
  if (!pendingScene_) return false;
  const std::size_t index = *pendingScene_;
  pendingScene_.reset();
  BuildScene(index);
  return true;
}

void Engine::BuildScene(std::size_t index) {
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->transform().Parent()) continue;
    if (!o->KeptAcrossLoads()) Destroy(*o);
  }
  ApplyDestroys();
  // Nothing built from the defaults is left: what the new scene writes, it read from the store.
  prefs_->SceneBuilt();
  currentScene_ = scenes_->NameAt(index);
  time_.MarkSceneLoaded();
  const SceneBuilder& builder = scenes_->BuilderAt(index);
  if (builder) builder(*this);
  CheckSentMessages();
}

void Engine::CheckSentMessages() {
  for (Behaviour* sender : Components().behaviours) {
    for (const SentMessage& sent : sender->SentMessages()) {
      // An absent object is skipped when the message is sent, so it is no fault here either.
      const GameObject* target = FindIncludingInactive(sent.object);
      if (!target) continue;
      const auto receivers = target->GetComponents<Behaviour>();
      const bool answered = std::any_of(receivers.begin(), receivers.end(), [&](const Behaviour* b) {
        return b->Messages() && b->Messages()->Has(sent.message);
      });
      if (!answered) {
        log_.Error("scene \"" + currentScene_ + "\": " + std::string(sender->ClassName()) + " on \"" +
                   sender->gameObject().Name() + "\" sends \"" + std::string(sent.message) + "\" to \"" +
                   std::string(sent.object) + "\", where nothing answers it");
      }
    }
  }
}

void Engine::CollectDrawnTexts() {
  drawnTexts_.clear();
  for (Text* t : Components().texts) {
    if (t->gameObject().Destroyed() || !t->IsActiveAndEnabled() || t->text.empty()) continue;
    // Looked up again only when the text, the language or the widget's switch changed.
    const unsigned generation = translations_.Generation() * 2u + (t->translated ? 1u : 0u);
    if (!t->ShownFor(generation)) t->SetShown(t->translated ? translations_.Show(t->text) : t->text, generation);
    drawnTexts_.push_back(t->Shown());
  }
  for (Gui::Command& c : gui_.Commands()) {
    if (c.text.empty()) continue;
    c.text = translations_.Show(c.text);
    drawnTexts_.push_back(c.text);
  }
}

}  // namespace engine
