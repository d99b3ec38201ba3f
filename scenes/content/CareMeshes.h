#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/RenderModel.h"

// Round shapes for the care rooms' things (foods, the tub, the bed's lamp), made by turning a
// profile about the y axis, and a helper that hangs a painted part under an object.
namespace content {

// An upright cylinder centred on the origin, flat capped, radius `bottom` at its foot and
// `top` at its head (a cup when they differ).
engine::Mesh MakeCylinder(std::string name, float bottom, float top, float height, int segments = 28);
// A ring round the y axis: `radius` to the middle of its tube, `tube` the tube's radius.
engine::Mesh MakeTorus(std::string name, float radius, float tube, int segments = 32, int sides = 14);
// An open bowl: a half sphere's shell, `radius` outside and `wall` thick, its rim at y = 0.
engine::Mesh MakeBowl(std::string name, float radius, float wall, int segments = 32);

// A plain material of one colour (transparent when alpha is below 1).
std::shared_ptr<engine::Material> Flat(std::string name, engine::Color color,
                                       std::shared_ptr<engine::Texture> texture = nullptr);

// A child of `parent` drawing `mesh` in `material`, placed, turned (Euler degrees) and scaled.
engine::GameObject& Piece(engine::Engine& e, std::string name, engine::GameObject& parent,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f), glm::vec3 euler = glm::vec3(0.0f));

std::shared_ptr<engine::Mesh> Keep(engine::Mesh mesh);

}  // namespace content
