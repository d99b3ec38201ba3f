#pragma once

#include <cstdint>
#include <filesystem>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AdService.h"
#include "engine/Audio.h"
#include "engine/CameraService.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GraphicsQuality.h"
#include "engine/Gui.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneRegistry.h"
#include "engine/Share.h"
#include "engine/Settings.h"
#include "engine/Translations.h"
#include "engine/Time.h"
#include "engine/UiLayout.h"
#include "engine/UrlOpener.h"

namespace engine {

class Animator;
class Camera;
class FrameReader;
class ParticleSystem;
class Text;

// Draws a finished frame (the desktop and browser renderers); headless has none.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void Render(Engine& engine) = 0;
};

// The engine: the live objects of the current scene (and those kept across loads), the
// scene order, and the services every behaviour reaches. One call to Frame() is one frame.
class Engine {
 public:
  Engine(const SceneRegistry& scenes, PrefStore& prefs);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  PrefStore& prefs() { return *prefs_; }
  Physics& physics() { return physics_; }
  AudioSystem& audio() { return audio_; }
  const AudioSystem& audio() const { return audio_; }
  Gui& gui() { return gui_; }
  EventSystem& eventSystem() { return eventSystem_; }
  Settings& settings() { return settings_; }
  // The player's language: every drawn text passes through it.
  Translations& translations() { return translations_; }
  const Translations& translations() const { return translations_; }
  GraphicsQuality& quality() { return quality_; }
  const GraphicsQuality& quality() const { return quality_; }
  Resources& resources() { return resources_; }
  // Outbound links; logs them unless the platform sets a real opener.
  UrlOpener& urlOpener() { return urlOpener_ ? *urlOpener_ : loggingUrlOpener_; }
  void SetUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }
  // The advertising network and video-ads service; none (every load fails) unless the
  // platform sets one. The service must outlive the engine or be unset before it goes.
  AdService& ads() { return ads_ ? *ads_ : noAds_; }
  const AdService& ads() const { return ads_ ? static_cast<const AdService&>(*ads_) : noAds_; }
  void SetAdService(AdService* service) { ads_ = service; }
  // Where the UI is laid out now and at what scale: the screen less the safe-area insets and
  // the banner's strip.
  UiLayout uiLayout() const;
  const SceneRegistry& scenes() const { return *scenes_; }

  // Device services. Each has a quiet stand-in until the platform sets the real one: no
  // network, a logged share, no cameras, no frame to read back, no data folder.
  Http& http() { return http_ ? *http_ : offlineHttp_; }
  void SetHttp(Http* http) { http_ = http; }
  Share& share() { return share_ ? *share_ : loggingShare_; }
  void SetShare(Share* share) { share_ = share; }
  CameraService& cameras() { return cameras_ ? *cameras_ : noCameras_; }
  void SetCameraService(CameraService* cameras) { cameras_ = cameras; }
  // The frame just drawn (nullptr with no renderer).
  FrameReader* frameReader() const { return frameReader_; }
  void SetFrameReader(FrameReader* reader) { frameReader_ = reader; }
  // The app's persistent data folder (empty when there is none).
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  // This installation's identifier: random, made once, never a hardware serial ("" when
  // the platform gives none).
  std::string DeviceId() const { return deviceId_ ? deviceId_() : std::string(); }
  void SetDeviceIdSource(std::function<std::string()> source) { deviceId_ = std::move(source); }

  // The wall clock the game reads, as UTC seconds since 1970 with fractions. Tests and
  // --clock-offset move it; game code never reads the system clock itself.
  double NowUtc() const;
  void SetClockSource(std::function<double()> source) { clockSource_ = std::move(source); }
  void SetClockOffset(double seconds) { clockOffset_ = seconds; }

  void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  bool HasRenderer() const { return renderer_ != nullptr; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Queued: the object and its children go at the end of the frame.
  void Destroy(GameObject& object);
  // The first active object with this exact name (creation order), or nullptr.
  GameObject* Find(std::string_view name) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* FindById(std::uint64_t id) const;
  // Every live object, in creation order (destroyed ones excluded).
  std::vector<GameObject*> Objects() const;
  // The components of every live object by kind, in creation order, whatever their
  // active state: kept between frames and rebuilt only after objects or components come
  // or go, so a frame does not rediscover them.
  struct ComponentLists {
    std::vector<Behaviour*> behaviours;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Animator*> animators;
    std::vector<ParticleSystem*> particles;
    std::vector<Text*> texts;
  };
  const ComponentLists& Components() const;
  // Called when an object or component is added or removed.
  void StructureChanged() {
    listsStale_ = true;
    unstartedStale_ = true;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (GameObject* o : Objects()) {
      if (!o->ActiveInHierarchy()) continue;
      for (T* t : o->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  // The first active, enabled behaviour with this class name, or nullptr.
  Behaviour* FindBehaviour(std::string_view className) const;
  // The first active camera tagged "MainCamera".
  Camera* MainCamera() const;

  // Named messages. Sends `message` to every behaviour of the object named `objectName`
  // that answers it. An absent object is skipped; with `requireReceiver`, an object where
  // nothing answers gives one error line. Returns whether something answered.
  bool SendMessage(std::string_view objectName, std::string_view message, const MessageArg& arg = {},
                   bool requireReceiver = false);
  // Calls one message on one behaviour; an unknown message or bad argument is logged.
  bool Invoke(Behaviour& target, std::string_view message, const MessageArg& arg = {});

  // Scenes. Loads happen at the end of the frame; an unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(std::size_t index);
  // Loads at once (before the first frame, or from tests).
  void LoadSceneNow(std::string_view name);
  const std::string& CurrentScene() const { return currentScene_; }
  std::optional<std::size_t> CurrentSceneIndex() const { return scenes_->IndexOf(currentScene_); }

  // One frame of `realSeconds`.
  void Frame(float realSeconds);

  // Texts drawn in the last frame, as the player read them: text widgets and immediate-mode GUI.
  const std::vector<std::string>& DrawnTexts() const { return drawnTexts_; }

  void Quit() { quitRequested_ = true; }
  // Every started behaviour's OnSuspend, before the platform saves the store on its way out
  // or out of sight.
  void Suspend();
  bool QuitRequested() const { return quitRequested_; }

  // Runs game code of `behaviour` (a hook, a message, a timed sequence). An exception that
  // escapes it does not end the process: it is logged with the class and object, the
  // behaviour is switched off, and the game is asked to quit with a fault, so the platform
  // saves the store and exits with a failure status. Returns false when it threw.
  template <class F>
  bool Guard(Behaviour& behaviour, std::string_view what, F&& code) {
    try {
      code();
      return true;
    } catch (...) {
      Threw(behaviour, what, std::current_exception());
      return false;
    }
  }
  // The first exception that stopped the game, as logged; empty when none did.
  const std::string& Fault() const { return fault_; }

 private:
  void Threw(Behaviour& behaviour, std::string_view what, const std::exception_ptr& error);
  void RunStarts();
  void ApplyDestroys();
  bool ApplySceneLoad();  // true when a scene was built
  void BuildScene(std::size_t index);
  // Logs every sent message (SentMessages) whose object is in the scene but does not answer it.
  void CheckSentMessages();
  void CollectDrawnTexts();
  // A copy of the behaviour list, safe to walk while hooks add objects.
  std::vector<Behaviour*> LiveBehaviours() const { return Components().behaviours; }

  const SceneRegistry* scenes_ = nullptr;
  PrefStore* prefs_ = nullptr;
  Time time_;
  Input input_;
  Random random_;
  Log log_;
  Physics physics_{*this};
  AudioSystem audio_{log_};
  Gui gui_;
  EventSystem eventSystem_{*this};
  Settings settings_;
  Translations translations_;
  GraphicsQuality quality_;
  Resources resources_;
  LoggingUrlOpener loggingUrlOpener_{log_};
  UrlOpener* urlOpener_ = nullptr;
  OfflineHttp offlineHttp_;
  Http* http_ = nullptr;
  LoggingShare loggingShare_{log_};
  Share* share_ = nullptr;
  NoCameras noCameras_;
  CameraService* cameras_ = nullptr;
  FrameReader* frameReader_ = nullptr;
  std::filesystem::path dataFolder_;
  std::function<std::string()> deviceId_;
  NoAdService noAds_;
  AdService* ads_ = nullptr;
  FrameRenderer* renderer_ = nullptr;
  std::function<double()> clockSource_;
  double clockOffset_ = 0.0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingDestroy_;
  std::optional<std::size_t> pendingScene_;
  std::string currentScene_;
  std::uint64_t nextId_ = 1;
  std::vector<std::string> drawnTexts_;
  mutable ComponentLists lists_;
  mutable bool listsStale_ = true;
  // Behaviours that have not run Start yet (it waits while they are inactive).
  std::vector<Behaviour*> unstarted_;
  bool unstartedStale_ = true;
  bool quitRequested_ = false;
  std::string fault_;
};

}  // namespace engine
