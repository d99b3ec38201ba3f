#include "platform/services/AdSettings.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Settings.h"

namespace platform {

namespace {

float Number(const engine::Settings& settings, std::string_view name, float fallback, float low, float high,
             engine::Log& log) {
  const std::string& text = settings.Get(name);
  float value = 0.0f;
  if (!engine::ReadNumber(text, value) || !std::isfinite(value) || value < low ||
      value > high) {
    log.Error("settings: " + std::string(name) + " = \"" + text + "\" is not a number from " + std::to_string(low) +
              " to " + std::to_string(high) + "; " + std::to_string(fallback) + " is used");
    return fallback;
  }
  return value;
}

}  // namespace

void DeclareAdSettings(engine::Settings& settings) {
  settings.Declare({std::string(kAdProvider), "house",
                    "who serves the adverts: house (the game's own cards), test (driven by a play script), none"});
  settings.Declare({std::string(kAdLoadSeconds), "1", "house adverts: seconds every advert takes to load"});
  settings.Declare({std::string(kAdFailRate), "0", "house adverts: share of loads that fail, 0 to 1"});
  settings.Declare({std::string(kAdVideoSeconds), "15", "house adverts: length of a rewarded video in seconds"});
  settings.Declare({std::string(kAdSkipAfterSeconds), "5", "house adverts: seconds before a video may be skipped"});
  settings.Declare({std::string(kAdFirstInterstitialSeconds), "180",
                    "house adverts: seconds of play before the first full-screen advert is ready"});
  settings.Declare({std::string(kAdInterstitialGapSeconds), "180",
                    "house adverts: seconds after one full-screen advert before the next is ready"});
}

HouseAdTimings ReadHouseAdTimings(const engine::Settings& settings, engine::Log& log) {
  const HouseAdTimings d;
  HouseAdTimings t;
  t.loadSeconds = Number(settings, kAdLoadSeconds, d.loadSeconds, 0.0f, 1e6f, log);
  t.failRate = Number(settings, kAdFailRate, d.failRate, 0.0f, 1.0f, log);
  t.videoSeconds = Number(settings, kAdVideoSeconds, d.videoSeconds, 0.0f, 3600.0f, log);
  t.skipAfterSeconds = Number(settings, kAdSkipAfterSeconds, d.skipAfterSeconds, 0.0f, 3600.0f, log);
  t.firstInterstitialSeconds = Number(settings, kAdFirstInterstitialSeconds, 180.0f, 0.0f, 86400.0f, log);
  t.interstitialGapSeconds = Number(settings, kAdInterstitialGapSeconds, 180.0f, 0.0f, 86400.0f, log);
  return t;
}

}  // namespace platform
