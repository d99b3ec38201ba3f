/*
 * Turns a profile curve into a table of samples from the top pole to the bottom one, then answers
 * questions about the surface by height. The constructor fills the table and its arc lengths, and
 * AtHeight interpolates in it for Front, NormalAt and UvAt, on which the decals and eyelids are
 * built. MakeMesh takes its rings from the profile itself and only v from the table. Points are
 * worked out on the round section and then stretched along x and z, so incoming coordinates are
 * divided by the stretch, which must not be zero.
 */
#include "scenes/content/BodyShape.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Two triangles of the quad (a, b, c, d) = (i j, i j+1, i+1 j, i+1 j+1) of a grid whose
// columns run to the creature's left and whose rows run up: both face out of the body.
void AddQuad(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
}

}  // namespace

BodyShape::BodyShape(Profile profile, float stretchX, float stretchZ, int samples)
    : profile_(std::move(profile)), stretchX_(stretchX), stretchZ_(stretchZ) {
  samples = std::max(samples, 8);
  samples_.reserve(static_cast<std::size_t>(samples) + 1);
  for (int i = 0; i <= samples; ++i) samples_.push_back(At(kPi * static_cast<float>(i) / static_cast<float>(samples)));
  // Arc length from the bottom pole, as the texture's v.
  float total = 0.0f;
  std::vector<float> length(samples_.size(), 0.0f);
  // Walks up from the last sample but one, so the bottom pole keeps length 0 and the top one gets
  // the total, which the next loop scales to 1.
  for (std::size_t i = samples_.size() - 1; i-- > 0;) {
    total += std::hypot(samples_[i].radius - samples_[i + 1].radius, samples_[i].y - samples_[i + 1].y);
    length[i] = total;
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    samples_[i].v = total > 0.0f ? length[i] / total : 0.0f;
    maxRadius_ = std::max(maxRadius_, samples_[i].radius);
  }
}

BodyShape::Sample BodyShape::At(float theta) const {
  Sample s;
  s.theta = theta;
  const glm::vec2 p = profile_(theta);
  s.radius = std::max(p.x, 0.0f);
  s.y = p.y;
  // The normal is the tangent turned outwards; at the poles the tangent is horizontal.
  constexpr float h = 1e-3f;
  const glm::vec2 before = profile_(std::max(theta - h, 0.0f));
  const glm::vec2 after = profile_(std::min(theta + h, kPi));
  const glm::vec2 tangent = after - before;
  // On a unit sphere the tangent runs along (cos, -sin) of theta, and this turn gives (sin, cos),
  // which points outwards. It relies on theta running from top to bottom.
  glm::vec2 normal(-tangent.y, tangent.x);
  if (glm::length(normal) < 1e-9f) normal = {0.0f, theta < kPi * 0.5f ? 1.0f : -1.0f};
  s.normal = glm::normalize(normal);
  return s;
}

BodyShape::Sample BodyShape::AtHeight(float y) const {
  if (y >= samples_.front().y) return samples_.front();
  if (y <= samples_.back().y) return samples_.back();
  // Heights fall along the samples: find the pair around y.
  auto it = std::lower_bound(samples_.begin(), samples_.end(), y,
                             [](const Sample& s, float value) { return s.y > value; });
  // The two returns above rule out both ends, so `it` is neither the first sample nor past the
  // last, and it - 1 exists. With heights 0.8 and 0.5 round y = 0.7, t is 1/3 of the way from hi
  // to lo.
  const Sample& lo = *it;
  const Sample& hi = *(it - 1);
  const float t = hi.y != lo.y ? (hi.y - y) / (hi.y - lo.y) : 0.0f;
  Sample s;
  s.theta = hi.theta + (lo.theta - hi.theta) * t;
  s.radius = hi.radius + (lo.radius - hi.radius) * t;
  s.y = y;
  s.v = hi.v + (lo.v - hi.v) * t;
  s.normal = glm::normalize(glm::mix(hi.normal, lo.normal, t));
  return s;
}

float BodyShape::RadiusAt(float y) const { return AtHeight(y).radius; }

glm::vec3 BodyShape::NormalAt(float x, float y) const {
  const Sample s = AtHeight(y);
  // Held just inside the section, so a point beyond the outline lands near its edge, still on the
  // front: with radius 1, an x / stretchX_ of 5 becomes 0.999 and zs is about 0.045.
  const float xs = std::clamp(x / stretchX_, -s.radius * 0.999f, s.radius * 0.999f);
  const float zs = std::sqrt(std::max(s.radius * s.radius - xs * xs, 0.0f));
  const float phi = std::atan2(zs, xs);
  // Normals are divided by the stretch where positions are multiplied, which keeps them square to
  // the stretched skin.
  return glm::normalize(glm::vec3(s.normal.x * std::cos(phi) / stretchX_, s.normal.y, s.normal.x * std::sin(phi) / stretchZ_));
}

glm::vec3 BodyShape::Front(float x, float y, float lift) const {
  const Sample s = AtHeight(y);
  const float xs = std::clamp(x / stretchX_, -s.radius * 0.999f, s.radius * 0.999f);
  const float zs = std::sqrt(std::max(s.radius * s.radius - xs * xs, 0.0f));
  const glm::vec3 p(xs * stretchX_, y, zs * stretchZ_);
  return p + NormalAt(x, y) * lift;
}

glm::vec3 BodyShape::Around(float y, float degrees, float lift) const {
  // Only the cosine is passed on, so angles past 180 fold back to the front: 270 gives the same
  // point as 90.
  const float x = RadiusAt(y) * std::cos(degrees * kPi / 180.0f) * stretchX_;
  return Front(x, y, lift);
}

glm::vec2 BodyShape::UvAt(glm::vec3 p) const {
  const float phi = std::atan2(p.z / stretchZ_, p.x / stretchX_);
  // Inverts MakeMesh's phi: the front, pi/2, gives 0.5. Angles between -pi and -pi/2 come out
  // negative and are moved up by one, so -pi gives 0.75.
  float u = (phi + kPi * 0.5f) / (2.0f * kPi);
  if (u < 0.0f) u += 1.0f;
  return {u, AtHeight(p.y).v};
}

engine::Mesh BodyShape::MakeMesh(std::string name, int rings, int segments) const {
  engine::Mesh mesh;
  mesh.name = std::move(name);
  for (int i = 0; i <= rings; ++i) {
    const Sample s = At(kPi * static_cast<float>(i) / static_cast<float>(rings));
    const float v = AtHeight(s.y).v;
    for (int j = 0; j <= segments; ++j) {
      // The seam is at the back: u = 0 and 1 lie behind the creature, the front at 0.5.
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      const float phi = -kPi * 0.5f + 2.0f * kPi * u;
      const float c = std::cos(phi);
      const float sn = std::sin(phi);
      mesh.positions.emplace_back(s.radius * c * stretchX_, s.y, s.radius * sn * stretchZ_);
      mesh.normals.push_back(glm::normalize(glm::vec3(s.normal.x * c / stretchX_, s.normal.y, s.normal.x * sn / stretchZ_)));
      mesh.uvs.emplace_back(u, i == 0 ? 1.0f : i == rings ? 0.0f : v);
    }
  }
  // A row holds segments + 1 points: the first and last share a place but need u = 0 and u = 1.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + row;
      const std::uint32_t d = c + 1;
      // The pole rows would only make slivers of no area.
      if (i > 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
      if (i + 1 < rings) mesh.indices.insert(mesh.indices.end(), {b, d, c});
    }
  }
  return mesh;
}

void AddDecal(engine::Mesh& mesh, const BodyShape& body, const DecalRect& rect, int cols, int rows) {
  // Indices start after what the mesh already holds, so several decals can share one mesh.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (int i = 0; i <= cols; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(cols);
    for (int j = 0; j <= rows; ++j) {
      const float v = static_cast<float>(j) / static_cast<float>(rows);
      const float x = rect.centre.x + (1.0f - 2.0f * u) * rect.half.x;
      const float y = rect.centre.y + (2.0f * v - 1.0f) * rect.half.y;
      mesh.positions.push_back(body.Front(x, y, rect.lift));
      mesh.normals.push_back(body.NormalAt(x, y));
      mesh.uvs.emplace_back(u, v);
    }
  }
  const auto column = static_cast<std::uint32_t>(rows + 1);
  for (int i = 0; i < cols; ++i) {
    for (int j = 0; j < rows; ++j) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(i) * column + static_cast<std::uint32_t>(j);
      AddQuad(mesh, a, a + 1, a + column, a + column + 1);
    }
  }
}

void AddEyelid(engine::Mesh& lid, engine::Mesh& lash, const BodyShape& body, const DecalRect& eye, float closure) {
  if (closure <= 0.0f) return;
  // In the eye's own square, s across (-1 at its right) and t up, the drawn eye is the
  // disc of radius kEye; the lid's edge comes down as a gentle U and, fully shut, is the
  // sleeping eye's curve with the whole disc above and below it covered.
  constexpr float kEye = 0.96f;
  constexpr int kCols = 14;
  constexpr int kRows = 4;
  const float c = std::clamp(closure, 0.0f, 1.0f);
  // In the middle the edge goes from 1.02, above the disc, when open, through 0.24 at half
  // closure, to -0.54 when shut, while the corners stop at -0.22.
  auto edge = [c](float s) { return 1.02f + (-0.22f - 1.02f) * c - 0.32f * c * (1.0f - (s / kEye) * (s / kEye)); };
  // Over the last fifth of the closing the skin slides on past the edge to the bottom of the disc,
  // while the lash stays on the edge.
  const float sealed = SmoothStep(0.8f, 1.0f, c);
  auto point = [&](float s, float t, float lift) {
    const float x = eye.centre.x - s * eye.half.x;
    const float y = eye.centre.y + t * eye.half.y;
    return std::pair{body.Front(x, y, lift), body.NormalAt(x, y)};
  };
  auto grid = [&](engine::Mesh& mesh, float lift, bool skinUv, auto range) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i <= kCols; ++i) {
      const float s = -kEye + 2.0f * kEye * static_cast<float>(i) / static_cast<float>(kCols);
      const auto [lo, hi] = range(s);
      for (int j = 0; j <= kRows; ++j) {
        const float t = lo + (hi - lo) * static_cast<float>(j) / static_cast<float>(kRows);
        const auto [p, n] = point(s, t, lift);
        mesh.positions.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(skinUv ? body.UvAt(p) : glm::vec2(0.5f));
      }
    }
    const auto column = static_cast<std::uint32_t>(kRows + 1);
    for (int i = 0; i < kCols; ++i) {
      for (int j = 0; j < kRows; ++j) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(i) * column + static_cast<std::uint32_t>(j);
        AddQuad(mesh, a, a + 1, a + column, a + column + 1);
      }
    }
  };
  // The eye, the lid and the lash lie at separate heights, or they would flicker through each
  // other.
  const float lidLift = eye.lift + 0.0025f;
  grid(lid, lidLift, true, [&](float s) {
    const float top = std::sqrt(std::max(kEye * kEye - s * s, 0.0f));
    const float bottom = std::max(edge(s) + (-top - 0.05f - edge(s)) * sealed, -top);
    // Where the edge is still above the disc the span shrinks to zero height, so no skin sticks
    // out over the eye's outline.
    return std::pair{std::min(bottom, top), top};
  });
  grid(lash, lidLift + 0.0015f, false, [&](float s) {
    const float top = std::sqrt(std::max(kEye * kEye - s * s, 0.0f)) * 0.98f;
    const float r = s / kEye;
    // The line is 0.2 thick in the middle and 0.09 at the corners, and grows in over the first
    // quarter of the closing, so at c = 0.1 it has 0.4 of that.
    const float thick = 0.2f * (1.0f - 0.55f * r * r) * std::min(1.0f, c * 4.0f);
    const float hi = std::clamp(edge(s) + thick * 0.35f, -top, top);
    const float lo = std::clamp(edge(s) - thick * 0.65f, -top, top);
    return std::pair{lo, hi};
  });
}

}  // namespace content
