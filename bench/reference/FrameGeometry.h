#pragma once

// What one frame of the game draws, as plain numbers: the 3D pass's triangles in world space
// (in the order the game draws them, wound clockwise as the camera sees them) and the UI's
// quads in pixels. bench_render writes it from the live scene; the reference program reads it
// and draws the same work the plainest way. Standard library only: the reference has no engine.
//
// The file is text, one record a line:
//   zuduvo-frame 2
//   size W H
//   clear R G B
//   view-projection M00 M01 ... M33       (column-major, as GL takes it)
//   light DX DY DZ AMBIENT                 (the way to the light, world space)
//   opaque N          then N lines:  X Y Z NX NY NZ U V R G B A T   (3 per triangle; T 1 when the
//                                     material has a texture, U V its coordinate after the
//                                     material's scale, offset and texture matrix)
//   transparent N     then N lines of the same
//   quads N           then N lines:  X0 Y0 X1 Y1 U0 V0 U1 V1 R G B A   (pixels from the top-left)

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace bench_reference {

struct MeshVertex {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float nx = 0.0f, ny = 0.0f, nz = 0.0f;
  float u = 0.0f, v = 0.0f;
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  float textured = 0.0f;  // 1: the game samples a texture here
};

struct Quad {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

struct FrameGeometry {
  int width = 720;
  int height = 1280;
  std::array<float, 3> clear{0.0f, 0.0f, 0.0f};
  std::array<float, 16> viewProjection{};
  std::array<float, 3> toLight{0.0f, 1.0f, 0.0f};
  float ambient = 0.45f;
  std::vector<MeshVertex> opaque;
  std::vector<MeshVertex> transparent;
  std::vector<Quad> quads;

  std::size_t Triangles() const { return (opaque.size() + transparent.size()) / 3; }
  std::size_t TexturedTriangles() const {
    std::size_t n = 0;
    for (const auto* list : {&opaque, &transparent}) {
      for (std::size_t i = 0; i < list->size(); i += 3) n += (*list)[i].textured > 0.5f ? 1 : 0;
    }
    return n;
  }
};

inline bool WriteFrameGeometry(const FrameGeometry& g, const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "zuduvo-frame 2\nsize " << g.width << ' ' << g.height << "\nclear " << g.clear[0] << ' ' << g.clear[1]
      << ' ' << g.clear[2] << "\nview-projection";
  for (float v : g.viewProjection) out << ' ' << v;
  out << "\nlight " << g.toLight[0] << ' ' << g.toLight[1] << ' ' << g.toLight[2] << ' ' << g.ambient << '\n';
  const auto vertices = [&out](const char* name, const std::vector<MeshVertex>& list) {
    out << name << ' ' << list.size() << '\n';
    for (const MeshVertex& v : list) {
      out << v.x << ' ' << v.y << ' ' << v.z << ' ' << v.nx << ' ' << v.ny << ' ' << v.nz << ' ' << v.u << ' '
          << v.v << ' ' << v.r << ' ' << v.g << ' ' << v.b << ' ' << v.a << ' ' << v.textured << '\n';
    }
  };
  vertices("opaque", g.opaque);
  vertices("transparent", g.transparent);
  out << "quads " << g.quads.size() << '\n';
  for (const Quad& q : g.quads) {
    out << q.x0 << ' ' << q.y0 << ' ' << q.x1 << ' ' << q.y1 << ' ' << q.u0 << ' ' << q.v0 << ' ' << q.u1 << ' '
        << q.v1 << ' ' << q.r << ' ' << q.g << ' ' << q.b << ' ' << q.a << '\n';
  }
  return static_cast<bool>(out);
}

// The geometry in `path`, or nothing with `error` saying what is wrong with it.
inline std::optional<FrameGeometry> ReadFrameGeometry(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  FrameGeometry g;
  std::string word;
  int version = 0;
  const auto expect = [&](const char* name) {
    if (in >> word && word == name) return true;
    if (error.empty()) error = std::string("expected \"") + name + "\" in " + path.string();
    return false;
  };
  if (!expect("zuduvo-frame") || !(in >> version) || version != 2) {
    if (error.empty()) error = path.string() + " is not a version 2 frame file";
    return std::nullopt;
  }
  if (!expect("size") || !(in >> g.width >> g.height) || !expect("clear") ||
      !(in >> g.clear[0] >> g.clear[1] >> g.clear[2]) || !expect("view-projection")) {
    return std::nullopt;
  }
  for (float& v : g.viewProjection) in >> v;
  if (!expect("light") || !(in >> g.toLight[0] >> g.toLight[1] >> g.toLight[2] >> g.ambient)) return std::nullopt;
  const auto vertices = [&](const char* name, std::vector<MeshVertex>& list) {
    std::size_t n = 0;
    if (!expect(name) || !(in >> n)) return false;
    list.resize(n);
    for (MeshVertex& v : list) {
      in >> v.x >> v.y >> v.z >> v.nx >> v.ny >> v.nz >> v.u >> v.v >> v.r >> v.g >> v.b >> v.a >> v.textured;
    }
    return static_cast<bool>(in);
  };
  if (!vertices("opaque", g.opaque) || !vertices("transparent", g.transparent)) return std::nullopt;
  std::size_t n = 0;
  if (!expect("quads") || !(in >> n)) return std::nullopt;
  g.quads.resize(n);
  for (Quad& q : g.quads) in >> q.x0 >> q.y0 >> q.x1 >> q.y1 >> q.u0 >> q.v0 >> q.u1 >> q.v1 >> q.r >> q.g >> q.b >> q.a;
  if (!in || g.width <= 0 || g.height <= 0 || g.opaque.size() % 3 != 0 || g.transparent.size() % 3 != 0) {
    error = path.string() + " is cut short or malformed";
    return std::nullopt;
  }
  return g;
}

}  // namespace bench_reference
