#pragma once

#include <memory>

#include "engine/AdService.h"

namespace engine {
class Engine;
}

namespace platform {
class ScriptedAdService;
}

namespace app {

// The advert provider of one run, picked by the "ad_provider" setting: the house adverts
// (cards of the game's own links), the test provider a play script drives through the
// object "TestAds", or none. When it goes it takes itself back from the engine, which then
// has no provider; declare it after the game session so it goes first.
class AdProviders {
 public:
  AdProviders() = default;
  AdProviders(const AdProviders&) = delete;
  AdProviders& operator=(const AdProviders&) = delete;
  ~AdProviders();

  // Makes the chosen provider and hands it to the engine (an unknown choice is logged and
  // none is used). After the start scene is built, call AddTestControl for scripted runs.
  void Install(engine::Engine& engine);
  // The kept object "TestAds" through which a script drives the test provider.
  void AddTestControl(engine::Engine& engine);

 private:
  std::unique_ptr<engine::AdService> service_;
  platform::ScriptedAdService* scripted_ = nullptr;
  engine::Engine* engine_ = nullptr;
};

}  // namespace app
