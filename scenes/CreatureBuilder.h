#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"

class bixoprincipal;
class PoseCriatura;

namespace engine {
class Animator;
class Camera;
class MeshRenderer;
struct Material;
}  // namespace engine

namespace scenes {

// Where every room puts its creature: standing on the floor (y = 0) at the origin, four
// times the size of its mesh, turned to face the camera.
inline constexpr glm::vec3 kCreaturePosition{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kCreatureScale{4.0f, 4.0f, 4.0f};
inline constexpr glm::vec3 kCreatureEuler{0.0f, 180.0f, 0.0f};

// The room's camera, tagged "MainCamera": in front of the creature and a little above it,
// looking along +z, with the jump's apex (world height 6.46) still in view.
engine::Camera& BuildRoomCamera(engine::Engine& engine);

// The creature's visible body under `root`: the posed node "Cuerpo" with the body mesh, and
// under it the eyes, eyelids, mouth, cheeks, ears, fins and feet (no colliders: presses land
// on the root's). What the genome and the pose need to reach.
struct CreatureBody {
  engine::MeshRenderer* body = nullptr;      // the genome's Meshgato
  std::shared_ptr<engine::Material> eyes{};  // the genome's matOjos
  // The parts, for the pose driver.
  engine::MeshRenderer *eyeStrip = nullptr, *lids = nullptr, *lashes = nullptr, *mouth = nullptr, *cheeks = nullptr;
  engine::MeshRenderer *earR = nullptr, *earL = nullptr, *innerR = nullptr, *innerL = nullptr;
  engine::MeshRenderer *finR = nullptr, *finL = nullptr, *footR = nullptr, *footL = nullptr;
  std::shared_ptr<engine::Material> parts{};  // the ears', fins' and feet's, tinted like the body
};
CreatureBody BuildCreatureBody(engine::Engine& engine, engine::GameObject& root);
// The pose driver on `root`, wired to the body; add it after the behaviour that moves the
// root, so that it poses what that behaviour did this frame.
PoseCriatura& AddCreaturePose(engine::GameObject& root, const CreatureBody& body, engine::Animator* animator);

// The room creature on an object with this name (the name picks the room's rules): the body,
// a sphere collider, the state machine with its posture bools and action states, one audio
// source, the genome's meshes, skins, eyes and sounds, and the pose driver. The scene wires
// what only it has (the chest lid, the age label).
bixoprincipal& BuildCreature(engine::Engine& engine, std::string name);

}  // namespace scenes
