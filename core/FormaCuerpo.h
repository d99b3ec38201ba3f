#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
struct Mesh;
}

// How the parts of the creature sit on one body mesh, in the body mesh's own units (the
// creature faces +z). The parts of the creature's right side (x > 0) are given; the left
// ones are their mirror images.
struct FormaCuerpo {
  std::shared_ptr<engine::Mesh> cuerpo{};    // the body mesh this layout is for
  std::shared_ptr<engine::Mesh> ojos{};      // both eyes, laid on the face
  std::shared_ptr<engine::Mesh> boca{};      // the mouth, laid on the face
  std::shared_ptr<engine::Mesh> mejillas{};  // both cheeks
  std::shared_ptr<engine::Mesh> oreja{};     // an ear, growing along +y from its root
  std::shared_ptr<engine::Mesh> orejaInterior{};  // the ear's pink inside, in the ear's frame
  std::shared_ptr<engine::Mesh> aleta{};     // a fin, reaching along +x from its root
  std::shared_ptr<engine::Mesh> pie{};       // a foot, centred on its position
  std::vector<std::shared_ptr<engine::Mesh>> parpados{};  // both eyelids, from barely closed to shut
  std::vector<std::shared_ptr<engine::Mesh>> pestanas{};  // the lids' dark edges, step by step
  glm::vec3 posOreja{0.0f};   // the right ear's root
  glm::vec3 giroOreja{0.0f};  // and its Euler angles, degrees
  glm::vec3 posAleta{0.0f};   // the right fin's root
  glm::vec3 giroAleta{0.0f};  // at rest
  glm::vec3 posPie{0.0f};     // the right foot
  float base = -0.25f;        // where the feet touch the floor: the body turns and squashes about it
  glm::vec3 centro{0.0f};     // the body's middle and half sizes, to keep it off the floor when it tilts
  glm::vec3 radios{0.25f};
};
