#include "platform/gles/SceneResolution.h"

#include <algorithm>
#include <cmath>

namespace platform {

glm::ivec2 SceneSize(glm::ivec2 screen, const SceneResolution& resolution) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0};
  double scale = std::clamp(static_cast<double>(resolution.scale), 0.0, 1.0);
  const double pixels = static_cast<double>(screen.x) * static_cast<double>(screen.y);
  if (resolution.maxPixels > 0) scale = std::min(scale, std::sqrt(static_cast<double>(resolution.maxPixels) / pixels));
  const auto side = [scale](int length) {
    return std::clamp(static_cast<int>(std::floor(static_cast<double>(length) * scale + 1e-6)), 1, length);
  };
  return {side(screen.x), side(screen.y)};
}

std::vector<SceneResolution> SceneResolutionsByQuality() {
  // The highest is a budget of a megapixel: a 720 x 1280 screen is drawn whole (a software
  // renderer pays about as much for the stretch as it saves there), a 1080 x 1920 phone at
  // 750 x 1333, half its pixels. The lower levels also scale smaller screens down.
  return {{0.5f, 350'000}, {0.75f, 600'000}, {1.0f, 1'000'000}};
}

}  // namespace platform
