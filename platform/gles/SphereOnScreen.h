#pragma once

#include <optional>

#include "engine/Math.h"

namespace platform {

// The smallest rectangle of the screen (pixels from the bottom-left corner, not rounded)
// that holds the picture of a sphere `radius` around `center`, both in the camera's view
// space, under `projection` (a perspective one with the eye at the origin, or an
// orthographic one). Tighter than the corners of a box around the sphere, which stick out
// further the nearer they are. Nothing when the sphere reaches the eye's plane (its picture
// has no bounds then).
std::optional<glm::vec4> SphereOnScreen(glm::vec3 center, float radius, const glm::mat4& projection,
                                        bool orthographic, glm::vec2 screen);

}  // namespace platform
