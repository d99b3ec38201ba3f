#pragma once

#include <vector>

#include "engine/Math.h"

namespace platform {

// How large the 3D pass is drawn before it is stretched over the screen (the UI and the
// texts are drawn on top at the screen's own size). The frame's cost under a software
// renderer, and a phone's battery, go with the pixels shaded; a soft-lit room stretched a
// little shows no loss a player sees.
struct SceneResolution {
  float scale = 1.0f;  // the most of the screen's width and height it takes
  long maxPixels = 0;  // the most pixels it has in all; 0: no such cap
};

// The 3D pass's size for a screen of `screen` pixels: the screen's shape, within both caps,
// at least 1 x 1 and never larger than the screen.
glm::ivec2 SceneSize(glm::ivec2 screen, const SceneResolution& resolution);

// The game's resolutions by graphics quality level, lowest first.
std::vector<SceneResolution> SceneResolutionsByQuality();

}  // namespace platform
