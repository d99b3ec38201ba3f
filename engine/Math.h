#pragma once

// The engine's maths: glm vectors and quaternions in a left-handed space, y up, cameras
// looking along +z. Euler angles are degrees applied about z, then x, then y.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {

enum class Space { Self, World };

// The rotation for Euler angles in degrees (z first, then x, then y).
glm::quat EulerToQuat(glm::vec3 degrees);
// The Euler angles of a rotation, each in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& q);
// An angle in degrees brought into [0, 360).
float WrapDegrees(float degrees);
// A rotation whose +z looks along `forward` with +y as close to `up` as it can be.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

std::string ToText(glm::vec2 v);
std::string ToText(glm::vec3 v);
std::string ToText(const glm::quat& q);  // "(x, y, z, w)"
std::string ToText(float value);         // shortest text that reads back the same float

}  // namespace engine
