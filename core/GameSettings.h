#pragma once

#include <optional>
#include <string_view>

#include "engine/Input.h"

namespace engine {
class Log;
class Settings;
}

// The settings a deployment of the game chooses: where the outbound links point and the
// special creature name. Each is declared once, with its default and meaning, in
// DeclareGameSettings; behaviours read them through engine().settings().
namespace ajustes {

inline constexpr std::string_view kAppPackageId = "app_package_id";
inline constexpr std::string_view kStoreHost = "store_host";
inline constexpr std::string_view kDeveloperId = "developer_id";
inline constexpr std::string_view kSocialPageId = "social_page_id";
inline constexpr std::string_view kVideoHost = "video_host";
inline constexpr std::string_view kVideoChannel = "video_channel";
inline constexpr std::string_view kSpecialCreatureName = "special_creature_name";
inline constexpr std::string_view kBackupBaseUrl = "backup_base_url";
inline constexpr std::string_view kCameraSource = "camera_source";
// The advertising network's unit identifier of each placement.
inline constexpr std::string_view kAdUnitBanner = "ad_unit_banner";
inline constexpr std::string_view kAdUnitInterstitial = "ad_unit_interstitial";
inline constexpr std::string_view kAdUnitRewarded = "ad_unit_rewarded";
inline constexpr std::string_view kHoldSteering = "hold_steering";
inline constexpr std::string_view kSafeArea = "safe_area";

// The tilt (in g) a press held on one half of the screen steers with, as the arrow keys do:
// 0 when the setting is "off".
float HoldTilt(const engine::Settings& settings);
// The safe-area insets the setting fakes (a notch on a desktop window, in tests); none when it
// is empty. A value that is not four numbers of pixels is logged and ignored.
std::optional<engine::SafeInsets> SafeArea(const engine::Settings& settings, engine::Log& log);

void DeclareGameSettings(engine::Settings& settings);

}  // namespace ajustes
