#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

glm::vec2 Camera::ScreenSize() const {
  const Input& in = engine().input();
  return {static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
}

float Camera::Aspect() const {
  const glm::vec2 s = ScreenSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::EffectiveFieldOfView() const {
  const float aspect = Aspect();
  if (narrowestAspect <= 0.0f || aspect >= narrowestAspect || aspect <= 0.0f) return fieldOfView;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
  return std::min(glm::degrees(2.0f * std::atan(tanHalf)), 170.0f);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Scale does not change what a camera sees.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(EffectiveFieldOfView()), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const glm::vec2 s = ScreenSize();
  return {v.x * s.x, v.y * s.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  glm::vec3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, viewport.z};
  } else {
    const float tanHalf = std::tan(glm::radians(EffectiveFieldOfView()) * 0.5f);
    view = {ndcX * viewport.z * tanHalf * Aspect(), ndcY * viewport.z * tanHalf, viewport.z};
  }
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec2 s = ScreenSize();
  return ViewportToWorldPoint({screen.x / s.x, screen.y / s.y, screen.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip});
  const glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
