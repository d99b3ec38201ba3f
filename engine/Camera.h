#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A camera looking along its object's +z. Screen points are pixels from the bottom-left;
// viewport points run 0..1 with z the distance in front of the camera.
class Camera : public Component {
 public:
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  // 0: the vertical field of view holds on every shape. Otherwise, on a screen narrower than
  // this (width over height) the vertical field widens so the view is as wide across as at
  // this aspect: a tall phone frames what a 9:16 one frames, with more above and below.
  float narrowestAspect = 0.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  int depth = 0;                  // cameras draw from the lowest depth up

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  float Aspect() const;
  // The vertical field of view drawn with on this screen, in degrees.
  float EffectiveFieldOfView() const;

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  // `screen.z` is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

 private:
  glm::vec2 ScreenSize() const;
};

}  // namespace engine
