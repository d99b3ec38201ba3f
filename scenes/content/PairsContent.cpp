#include "scenes/content/PairsContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr int kFace = 128;
constexpr float kPi = 3.14159265f;

template <class T>
std::shared_ptr<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

// A picture as a signed distance (pixels, negative inside) and a colour per layer, painted
// back to front over the card.
struct Layer {
  std::function<float(float x, float y)> distance;
  Color color;
};

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1.0f) * std::min(rx, ry);
}
float Box(float x, float y, float cx, float cy, float hx, float hy) {
  const float dx = std::abs(x - cx) - hx;
  const float dy = std::abs(y - cy) - hy;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}
// A star of `points` points between radii r1 (inner) and r2 (outer), by angle.
float Star(float x, float y, float cx, float cy, float r1, float r2, int points) {
  const float a = std::atan2(y - cy, x - cx) + kPi / 2.0f;
  const float sector = 2.0f * kPi / static_cast<float>(points);
  const float f = std::abs(std::fmod(a + 100.0f * sector, sector) / sector - 0.5f) * 2.0f;  // 1 at a point
  const float r = r1 + (r2 - r1) * std::pow(f, 2.2f);
  return (std::hypot(x - cx, y - cy) - r) * 0.8f;
}
float Heart(float x, float y, float cx, float cy, float s) {
  // The classic implicit heart, scaled to s pixels; its sign is enough for a soft edge.
  const float u = (x - cx) / s;
  const float v = (y - cy) / s + 0.15f;
  const float f = std::pow(u * u + v * v - 1.0f, 3.0f) - u * u * v * v * v;
  return f * s * 0.8f;
}

Color Rgb(int r, int g, int b) { return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f}; }

engine::Texture Card(std::string name, Color tint, const std::vector<Layer>& layers) {
  return Paint(std::move(name), kFace, kFace, [&](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    // A white rim round a soft tinted card, lighter towards its middle.
    const float rim = Box(x, y, 64.0f, 64.0f, 56.0f, 56.0f) - 6.0f;
    const float glow = 1.0f - std::min(1.0f, std::hypot(x - 64.0f, y - 70.0f) / 90.0f);
    Color c = Over(Color{1.0f, 1.0f, 1.0f, 1.0f}, Mix(tint, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.45f * glow), Coverage(rim));
    for (const Layer& l : layers) c = Over(c, l.color, Coverage(l.distance(x, y)));
    return c;
  });
}

std::vector<engine::Texture> PaintFaces() {
  const Color ink = Rgb(60, 40, 50);
  const Color white{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<engine::Texture> faces;
  // 1: a red apple with a stem and a leaf.
  faces.push_back(Card("Cara1", Rgb(255, 205, 205),
                       {{[](float x, float y) { return std::min(Circle(x, y, 52, 58, 30), Circle(x, y, 76, 58, 30)); }, Rgb(220, 40, 45)},
                        {[](float x, float y) { return Ellipse(x, y, 52, 68, 8, 12); }, Rgb(255, 120, 120)},
                        {[](float x, float y) { return Box(x, y, 64, 96, 3, 9); }, Rgb(110, 70, 40)},
                        {[](float x, float y) { return Ellipse(x, y, 80, 100, 13, 6); }, Rgb(70, 170, 60)}}));
  // 2: an orange with its dimpled peel and a leaf.
  faces.push_back(Card("Cara2", Rgb(255, 228, 190),
                       {{[](float x, float y) { return Circle(x, y, 64, 58, 36); }, Rgb(250, 145, 20)},
                        {[](float x, float y) { return Circle(x, y, 52, 70, 9); }, Rgb(255, 190, 90)},
                        {[](float x, float y) { return Ellipse(x, y, 74, 98, 12, 6); }, Rgb(60, 160, 60)}}));
  // 3: a bunch of grapes.
  faces.push_back(Card("Cara3", Rgb(230, 210, 250),
                       {{[](float x, float y) {
                           float d = 1e9f;
                           const float pts[][2] = {{44, 84}, {64, 84}, {84, 84}, {54, 66}, {74, 66}, {64, 48}, {54, 32}, {74, 32}};
                           for (const auto& p : pts) d = std::min(d, Circle(x, y, p[0], p[1], 11));
                           return d;
                         }, Rgb(130, 60, 170)},
                        {[](float x, float y) { return Box(x, y, 64, 101, 3, 8); }, Rgb(110, 70, 40)},
                        {[](float x, float y) { return Ellipse(x, y, 80, 102, 12, 5); }, Rgb(80, 170, 70)}}));
  // 4: a golden star.
  faces.push_back(Card("Cara4", Rgb(255, 246, 190),
                       {{[](float x, float y) { return Star(x, y, 64, 62, 19, 44, 5); }, Rgb(250, 200, 20)},
                        {[](float x, float y) { return Star(x, y, 64, 62, 9, 22, 5); }, Rgb(255, 235, 120)}}));
  // 5: a pink heart.
  faces.push_back(Card("Cara5", Rgb(255, 215, 235),
                       {{[](float x, float y) { return Heart(x, y, 64, 60, 34); }, Rgb(240, 70, 140)},
                        {[](float x, float y) { return Ellipse(x, y, 48, 74, 7, 5); }, Rgb(255, 170, 210)}}));
  // 6: a crescent moon on a night card.
  faces.push_back(Card("Cara6", Rgb(170, 190, 240),
                       {{[](float x, float y) { return std::max(Circle(x, y, 64, 64, 36), -Circle(x, y, 82, 74, 30)); }, Rgb(250, 235, 140)},
                        {[](float x, float y) { return Star(x, y, 92, 38, 3, 8, 4); }, white}}));
  // 7: a teal fish with its tail and an eye.
  faces.push_back(Card("Cara7", Rgb(200, 240, 240),
                       {{[](float x, float y) {
                           const float tail = std::max(std::abs(y - 64.0f) - (x - 86.0f) * 0.9f, x - 110.0f);
                           return std::min(Ellipse(x, y, 58, 64, 34, 22), std::max(tail, 84.0f - x));
                         }, Rgb(20, 160, 170)},
                        {[](float x, float y) { return Circle(x, y, 42, 70, 6); }, white},
                        {[](float x, float y) { return Circle(x, y, 41, 70, 3); }, ink}}));
  // 8: a flower: white petals round a yellow heart.
  faces.push_back(Card("Cara8", Rgb(210, 245, 200),
                       {{[](float x, float y) {
                           float d = 1e9f;
                           for (int k = 0; k < 6; ++k) {
                             const float a = static_cast<float>(k) * kPi / 3.0f;
                             d = std::min(d, Circle(x, y, 64 + 22 * std::cos(a), 64 + 22 * std::sin(a), 15));
                           }
                           return d;
                         }, Rgb(250, 110, 90)},
                        {[](float x, float y) { return Circle(x, y, 64, 64, 13); }, Rgb(255, 215, 40)}}));
  // 9: a little green creature with two big eyes.
  faces.push_back(Card("Cara9", Rgb(220, 240, 190),
                       {{[](float x, float y) { return Ellipse(x, y, 64, 56, 36, 32); }, Rgb(90, 190, 70)},
                        {[](float x, float y) { return std::min(Circle(x, y, 50, 64, 11), Circle(x, y, 78, 64, 11)); }, white},
                        {[](float x, float y) { return std::min(Circle(x, y, 52, 62, 5), Circle(x, y, 80, 62, 5)); }, ink},
                        {[](float x, float y) { return std::max(Circle(x, y, 64, 46, 10), y - 44.0f); }, Rgb(200, 60, 80)}}));
  // 10: a blue gem.
  faces.push_back(Card("Cara10", Rgb(200, 225, 255),
                       {{[](float x, float y) { return (std::abs(x - 64.0f) * 0.85f + std::abs(y - 62.0f) - 38.0f) * 0.7f; }, Rgb(40, 110, 230)},
                        {[](float x, float y) { return (std::abs(x - 58.0f) * 0.85f + std::abs(y - 70.0f) - 14.0f) * 0.7f; }, Rgb(150, 200, 255)}}));
  return faces;
}

std::shared_ptr<engine::Material> Material(std::string name, std::shared_ptr<engine::Texture> texture,
                                           glm::vec2 repeat = glm::vec2(1.0f)) {
  auto m = std::make_shared<engine::Material>();
  m->name = std::move(name);
  m->mainTexture = std::move(texture);
  m->mainTextureScale = repeat;
  return m;
}

}  // namespace

const std::vector<std::shared_ptr<engine::Material>>& PairFaces() {
  static const std::vector<std::shared_ptr<engine::Material>> faces = [] {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (engine::Texture& t : PaintFaces()) {
      const std::string name = "Mat" + t.name;
      out.push_back(Material(name, Share(std::move(t))));
    }
    return out;
  }();
  return faces;
}

std::shared_ptr<engine::Material> TileBack() {
  static const auto material = Material("MatDorso", Share(Paint("Dorso", 64, 64, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    const Color navy = Rgb(40, 60, 130);
    const Color gold = Rgb(240, 200, 90);
    // A lattice of diamonds: lines where |x - 32| + |y - 32| reaches multiples of 16.
    const float d = std::abs(x - 32.0f) + std::abs(y - 32.0f);
    const float line = std::abs(std::fmod(d, 16.0f) - 8.0f);
    Color c = Over(navy, gold, Coverage(6.5f - line) * 0.8f);
    c = Over(c, gold, Coverage(Circle(x, y, 32, 32, 6)));
    return c;
  })));
  return material;
}

std::shared_ptr<engine::Material> Baize() {
  static const auto material = Material("MatTapete", Share(Paint("Tapete", 64, 64, [](int x, int y) {
    const float n = TileNoise(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 64.0f, 8, 8, 21);
    const float fibre = Hash(x, y, 5) * 0.06f;
    return Mix(Rgb(30, 110, 75), Rgb(45, 140, 95), n * 0.8f + fibre);
  })), glm::vec2(6.0f));
  return material;
}

std::shared_ptr<engine::Texture> ScorePlate() {
  // Dark enough for a pale name and a yellow number to read on it, over the green baize and
  // over face-up tiles alike; a thin golden rim like the tiles' backs.
  static const auto texture = Share(Paint("PlacaMarcador", 110, 90, [](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    const float d = Box(x, y, 55.0f, 45.0f, 39.0f, 29.0f) - 14.0f;
    Color c{0.0f, 0.0f, 0.0f, 0.0f};
    c = Over(c, Rgb(235, 185, 70), Coverage(d));
    c = Over(c, Color{0.12f, 0.09f, 0.22f, 1.0f}, Coverage(d + 3.0f));
    return c;
  }));
  return texture;
}

std::shared_ptr<engine::Mesh> TileMesh() {
  static const auto mesh = Share(MakeRoundedBox("Ficha", {0.7f, 0.06f, 0.7f}, 0.05f, 4));
  return mesh;
}

std::shared_ptr<engine::Mesh> FaceMesh() {
  static const auto mesh = [] {
    engine::Mesh quad = MakeQuad("Cara", 1.3f, 1.3f);
    // Laid flat facing up: the quad's y becomes -z, its normal +y.
    for (glm::vec3& p : quad.positions) p = {p.x, 0.0f, p.y};
    for (glm::vec3& n : quad.normals) n = {0.0f, 1.0f, 0.0f};
    // Keep each triangle's front on the upper side.
    for (std::size_t i = 0; i + 2 < quad.indices.size(); i += 3) std::swap(quad.indices[i + 1], quad.indices[i + 2]);
    return Share(std::move(quad));
  }();
  return mesh;
}

}  // namespace content
