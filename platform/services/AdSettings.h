#pragma once

#include <string_view>

#include "platform/services/HouseAdService.h"

namespace engine {
class Log;
class Settings;
}  // namespace engine

// The settings of the advert providers: which one serves the game, and how the house
// adverts behave (so a test can make them slow or fail).
namespace platform {

inline constexpr std::string_view kAdProvider = "ad_provider";
inline constexpr std::string_view kAdLoadSeconds = "ad_load_seconds";
inline constexpr std::string_view kAdFailRate = "ad_fail_rate";
inline constexpr std::string_view kAdVideoSeconds = "ad_video_seconds";
inline constexpr std::string_view kAdSkipAfterSeconds = "ad_skip_after_seconds";
inline constexpr std::string_view kAdFirstInterstitialSeconds = "ad_first_interstitial_seconds";
inline constexpr std::string_view kAdInterstitialGapSeconds = "ad_interstitial_gap_seconds";

void DeclareAdSettings(engine::Settings& settings);
// The house adverts' timings; a value that is not a number in range is logged and the
// default is used.
HouseAdTimings ReadHouseAdTimings(const engine::Settings& settings, engine::Log& log);

}  // namespace platform
