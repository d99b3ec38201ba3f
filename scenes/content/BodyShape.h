#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderModel.h"

namespace content {

// A creature's body as a surface of revolution about y: a profile curve from the top pole
// to the bottom pole, stretched along x and z. The body mesh and everything laid on it (eyes,
// mouth, cheeks, eyelids) are made from the same surface, so decals sit exactly on the skin.
//
// The creature faces +z. Texture u runs once round the body with the seam at the back and
// the front in the middle (u = 0.5); v runs from the bottom (0) to the top (1) by arc length.
class BodyShape {
 public:
  // The profile at parameter theta in [0, pi]: (radius, height), with radius 0 at both ends.
  using Profile = std::function<glm::vec2(float theta)>;

  BodyShape(Profile profile, float stretchX, float stretchZ, int samples = 256);

  float Top() const { return samples_.front().y; }
  float Bottom() const { return samples_.back().y; }
  // The largest half width along x, and how far the body reaches along z.
  float HalfWidth() const { return maxRadius_ * stretchX_; }
  float HalfDepth() const { return maxRadius_ * stretchZ_; }
  // The radius of the section at height y (before the x and z stretch).
  float RadiusAt(float y) const;

  // The point on the front of the body (z > 0) above (x, y), moved out along the surface
  // normal by `lift`; x is clamped to the section so the point stays on the body.
  glm::vec3 Front(float x, float y, float lift = 0.0f) const;
  glm::vec3 NormalAt(float x, float y) const;
  // The point at height y, `degrees` round the front from the creature's right side (0) to
  // its face (90), moved along the normal by `lift` (negative: into the body).
  glm::vec3 Around(float y, float degrees, float lift = 0.0f) const;
  // The body's own texture coordinate at a point on (or just off) its surface.
  glm::vec2 UvAt(glm::vec3 p) const;

  engine::Mesh MakeMesh(std::string name, int rings, int segments) const;

 private:
  struct Sample {
    float theta = 0.0f;
    float radius = 0.0f;
    float y = 0.0f;
    float v = 0.0f;  // arc length from the bottom, 0..1
    glm::vec2 normal{0.0f, 1.0f};  // (out, up) in the profile plane, before the stretch
  };
  Sample At(float theta) const;
  // The sample at height y, interpolated (the profile's height falls monotonically).
  Sample AtHeight(float y) const;

  Profile profile_;
  float stretchX_ = 1.0f;
  float stretchZ_ = 1.0f;
  float maxRadius_ = 0.0f;
  std::vector<Sample> samples_;
};

// A rectangle of the body's front mapped onto its surface: centre (x, y), half sizes, lifted
// off the skin by `lift`. Texture u runs from the creature's right to its left, so a texture
// reads the right way round when the creature faces the camera.
struct DecalRect {
  glm::vec2 centre{0.0f};
  glm::vec2 half{0.05f};
  float lift = 0.003f;
};

// Adds a decal of `cols` x `rows` quads to `mesh`.
void AddDecal(engine::Mesh& mesh, const BodyShape& body, const DecalRect& rect, int cols = 8, int rows = 8);

// Adds the part of an eye that an eyelid closed by `closure` (0 open .. 1 shut) covers, as a
// skin patch textured like the body; and, into `lash`, the dark line along the lid's edge.
void AddEyelid(engine::Mesh& lid, engine::Mesh& lash, const BodyShape& body, const DecalRect& eye, float closure);

}  // namespace content
