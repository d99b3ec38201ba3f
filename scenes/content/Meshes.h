#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderModel.h"

// Procedural meshes. Every triangle (a, b, c) has cross(b - a, c - a) pointing out of the
// surface, and every vertex a unit normal and a texture coordinate.
namespace content {

// One ring of a surface of revolution: its radius, height and the normal's (out, up) parts.
struct LatheRing {
  float radius = 0.0f;
  float y = 0.0f;
  glm::vec2 normal{1.0f, 0.0f};
};
// Turns a profile, listed from the top down, about the y axis.
engine::Mesh MakeLathe(std::string name, const std::vector<LatheRing>& profile, int segments);

// An ellipsoid centred on the origin with these radii along x, y and z.
engine::Mesh MakeEllipsoid(std::string name, glm::vec3 radii, int rings = 16, int segments = 24);
// An upright capsule: a cylinder of `halfLength` above and below the origin, capped by
// half spheres of `radius`.
engine::Mesh MakeCapsule(std::string name, float radius, float halfLength, int capRings = 8, int segments = 24);
// A box with these half extents whose edges are rounded with `radius`.
engine::Mesh MakeRoundedBox(std::string name, glm::vec3 halfExtents, float radius, int steps = 8);
// A sharp box of this size centred on the origin.
engine::Mesh MakeBox(std::string name, glm::vec3 size);
// A rectangle in the xy plane facing +z, centred on the origin.
engine::Mesh MakeQuad(std::string name, float width, float height);

}  // namespace content
