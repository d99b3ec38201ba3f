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
  // The highest keeps 80 % of each side, and a megapixel at most: 576 x 1024 of a 720 x 1280
  // screen, 750 x 1333 of a 1080 x 1920 one (half its pixels).
  return {{0.5f, 350'000}, {0.67f, 600'000}, {0.8f, 1'000'000}};
}

}  // namespace platform
