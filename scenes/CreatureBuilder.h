#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"

class bixoprincipal;

namespace engine {
class Camera;
}

namespace scenes {

// Where every room puts its creature: standing on the floor (y = 0) at the origin, four
// times the size of its mesh, turned to face the camera.
inline constexpr glm::vec3 kCreaturePosition{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kCreatureScale{4.0f, 4.0f, 4.0f};
inline constexpr glm::vec3 kCreatureEuler{0.0f, 180.0f, 0.0f};

// The room's camera, tagged "MainCamera": in front of the creature and a little above it,
// looking along +z, with the jump's apex (world height 6.46) still in view.
engine::Camera& BuildRoomCamera(engine::Engine& engine);

// The room creature on an object with this name (the name picks the room's rules): body
// mesh and material, the eyes as a child, a sphere collider, the state machine with its
// posture bools and action states, one audio source and the genome's meshes, skins, eyes
// and sounds. The scene wires what only it has (the chest lid, the age label).
bixoprincipal& BuildCreature(engine::Engine& engine, std::string name);

}  // namespace scenes
