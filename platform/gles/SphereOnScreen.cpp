#include "platform/gles/SphereOnScreen.h"

#include <cmath>

namespace platform {

namespace {

// Where a view-space point lands on the screen, in pixels.
glm::vec2 ToScreen(const glm::mat4& projection, glm::vec3 p, glm::vec2 screen) {
  const glm::vec4 clip = projection * glm::vec4(p, 1.0f);
  return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
}

}  // namespace

std::optional<glm::vec4> SphereOnScreen(glm::vec3 center, float radius, const glm::mat4& projection,
                                        bool orthographic, glm::vec2 screen) {
  if (orthographic) {
    const glm::vec2 a = ToScreen(projection, center - glm::vec3(radius, radius, 0.0f), screen);
    const glm::vec2 b = ToScreen(projection, center + glm::vec3(radius, radius, 0.0f), screen);
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return glm::vec4(lo, hi);
  }
  // The eye looks along +z; a sphere reaching back to the eye's plane has no bounded picture.
  if (center.z - radius <= 1e-4f) return std::nullopt;
  glm::vec2 lo(0.0f);
  glm::vec2 hi(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // In the plane of this axis and the view direction the sphere is a circle; the two lines
    // from the eye that touch it touch it at the points whose pictures are its edges.
    const glm::vec2 c(center[axis], center.z);
    const float d = glm::length(c);
    const float touch = std::sqrt(d * d - radius * radius);  // from the eye to where they touch
    const float sine = radius / d;
    const float cosine = touch / d;
    const glm::vec2 u = c / d;
    float edges[2];
    for (int side = 0; side < 2; ++side) {
      const float s = side == 0 ? -sine : sine;
      const glm::vec2 p = touch * glm::vec2(u.x * cosine - u.y * s, u.x * s + u.y * cosine);
      glm::vec3 point = center;
      point[axis] = p.x;
      point.z = p.y;
      edges[side] = ToScreen(projection, point, screen)[axis];
    }
    lo[axis] = std::min(edges[0], edges[1]);
    hi[axis] = std::max(edges[0], edges[1]);
  }
  return glm::vec4(lo, hi);
}

}  // namespace platform
