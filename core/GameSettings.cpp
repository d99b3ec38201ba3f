#include "core/GameSettings.h"

#include <algorithm>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

#include "engine/Settings.h"

namespace ajustes {

void DeclareGameSettings(engine::Settings& settings) {
  const auto declare = [&](std::string_view name, std::string value, std::string meaning) {
    settings.Declare({std::string(name), std::move(value), std::move(meaning)});
  };
  declare(kAppPackageId, "com.zuduvo.pet", "the app's package id on the store (rate link)");
  declare(kStoreHost, "play.google.com", "host of the store's web pages (the maker's other apps)");
  declare(kDeveloperId, "Zuduvo Studio", "the maker's developer id on the store");
  declare(kSocialPageId, "100000000000000", "numeric id of the maker's page on the social network");
  declare(kVideoHost, "www.youtube.com", "host of the video site with the maker's channel");
  declare(kVideoChannel, "zuduvo", "the maker's channel name on the video site");
  declare(kSpecialCreatureName, "90618273",
          "a creature adopted with this name starts with 160000 coins and no adverts");
  declare(kBackupBaseUrl, "",
          "scheme and host of the creature backup endpoint (empty: no backup is sent)");
  declare(kCameraSource, "system",
          "the camera room's cameras: system (the device's), synthetic (two test patterns), synthetic1 (one), none");
  declare(kAdUnitBanner, "zuduvo-house-banner", "advert unit identifier of the banner at the top of the screen");
  declare(kAdUnitInterstitial, "zuduvo-house-interstitial", "advert unit identifier of the full-screen advert");
  declare(kAdUnitRewarded, "zuduvo-house-rewarded", "advert unit identifier of the rewarded video");
  declare(kHoldSteering, "on",
          "\"on\": holding the mouse or a finger on the left or right half of the screen steers like tilting "
          "the phone; \"off\": only the tilt (and the arrow keys) steer");
  declare(kSafeArea, "",
          "screen edges kept clear of the UI, in pixels: \"top,right,bottom,left\" (a faked notch); empty: "
          "what the platform reports (none on the desktop)");
}

float HoldTilt(const engine::Settings& settings) { return settings.Get(kHoldSteering) == "off" ? 0.0f : 0.5f; }

std::optional<engine::SafeInsets> SafeArea(const engine::Settings& settings, engine::Log& log) {
  const std::string& text = settings.Get(kSafeArea);
  if (text.empty()) return std::nullopt;
  std::vector<float> edges;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string part = text.substr(at, comma - at);
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    const bool number = !part.empty() && end == part.c_str() + part.size() && std::isfinite(value);
    if (!number || value < 0.0 || value > 10000.0) break;
    edges.push_back(static_cast<float>(value));
    at = comma + 1;
  }
  if (edges.size() != 4 || at != text.size() + 1) {
    log.Error("settings: safe_area = \"" + text + "\" is not \"top,right,bottom,left\" in pixels; ignored");
    return std::nullopt;
  }
  return engine::SafeInsets{edges[3], edges[0], edges[1], edges[2]};
}

}  // namespace ajustes
