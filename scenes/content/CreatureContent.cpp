#include "scenes/content/CreatureContent.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/Meshes.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

template <class T>
std::shared_ptr<T> Share(T value) {
  return std::make_shared<T>(std::move(value));
}

Color Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

float Distance(int x, int y, float cx, float cy) {
  const float dx = static_cast<float>(x) + 0.5f - cx;
  const float dy = static_cast<float>(y) + 0.5f - cy;
  return std::sqrt(dx * dx + dy * dy);
}

constexpr int kSkin = 32;

std::vector<std::shared_ptr<engine::Texture>> MakeSkins() {
  return {
      Share(Paint("PielLisa", kSkin, kSkin, [](int, int y) { return Grey(0.88f + 0.12f * static_cast<float>(y) / kSkin); })),
      Share(Paint("PielRayas", kSkin, kSkin, [](int, int y) { return Grey((y / 4) % 2 ? 0.72f : 1.0f); })),
      Share(Paint("PielManchas", kSkin, kSkin,
                  [](int x, int y) {
                    // A spot in some cells of an 8x8 grid.
                    const int cx = x / 8;
                    const int cy = y / 8;
                    const bool spotted = Hash(cx, cy, 7) < 0.5f;
                    return Grey(spotted && Distance(x % 8, y % 8, 4.0f, 4.0f) < 3.0f ? 0.6f : 1.0f);
                  })),
      Share(Paint("PielCuadros", kSkin, kSkin, [](int x, int y) { return Grey(((x / 8) + (y / 8)) % 2 ? 0.78f : 1.0f); })),
      Share(Paint("PielOndas", kSkin, kSkin,
                  [](int x, int y) {
                    const float wave = std::sin((static_cast<float>(y) + 3.0f * std::sin(static_cast<float>(x) * 0.4f)) * 0.8f);
                    return Grey(0.84f + 0.16f * wave);
                  })),
  };
}

// Two eyes on a clear strip: white with a dark pupil, `spread` pixels from the centre.
engine::Texture Eyes(std::string name, float spread, float radius) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 32;
  return Paint(std::move(name), kWidth, kHeight, [=](int x, int y) {
    for (float cx : {kWidth / 2.0f - spread, kWidth / 2.0f + spread}) {
      const float d = Distance(x, y, cx, kHeight / 2.0f);
      if (d < radius * 0.45f) return Color{0.05f, 0.05f, 0.08f, 1.0f};
      if (d < radius) return Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    return Color{0.0f, 0.0f, 0.0f, 0.0f};
  });
}

constexpr int kMouthWidth = 32;
constexpr int kMouthHeight = 16;
const Color kLips{0.35f, 0.08f, 0.1f, 1.0f};
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

std::vector<std::shared_ptr<engine::Texture>> MakeMouths() {
  auto ellipse = [](int x, int y, float rx, float ry) {
    const float dx = (static_cast<float>(x) + 0.5f - kMouthWidth / 2.0f) / rx;
    const float dy = (static_cast<float>(y) + 0.5f - kMouthHeight / 2.0f) / ry;
    return dx * dx + dy * dy;
  };
  return {
      Share(Paint("BocaSonrisa", kMouthWidth, kMouthHeight,
                  [=](int x, int y) {
                    const float e = ellipse(x, y + 6, 11.0f, 9.0f);
                    return e > 0.75f && e < 1.0f && y < 8 ? kLips : kClear;
                  })),
      Share(Paint("BocaAbierta", kMouthWidth, kMouthHeight,
                  [=](int x, int y) { return ellipse(x, y, 7.0f, 6.0f) < 1.0f ? kLips : kClear; })),
      Share(Paint("BocaLengua", kMouthWidth, kMouthHeight,
                  [=](int x, int y) {
                    if (ellipse(x, y, 8.0f, 6.0f) >= 1.0f) return kClear;
                    return y < 7 ? Color{0.95f, 0.45f, 0.55f, 1.0f} : kLips;
                  })),
      Share(Paint("BocaRecta", kMouthWidth, kMouthHeight,
                  [](int x, int y) { return y >= 7 && y <= 8 && x >= 6 && x < 26 ? kLips : kClear; })),
  };
}

Tone Sound(std::string name, float seconds, float startHz, float middleHz, float endHz) {
  Tone t;
  t.name = std::move(name);
  t.seconds = seconds;
  t.startHz = startHz;
  t.middleHz = middleHz;
  t.endHz = endHz;
  return t;
}

CreatureSounds MakeSounds() {
  Tone toca = Sound("RuidoToca", 0.09f, 1200.0f, 1500.0f, 1650.0f);
  toca.volume = 0.35f;
  Tone ronron = Sound("Ronron", 0.9f, 55.0f, 52.0f, 50.0f);
  ronron.tremoloHz = 22.0f;
  ronron.harmonics = 0.8f;
  ronron.noise = 0.15f;
  Tone miau = Sound("Miau", 0.55f, 520.0f, 880.0f, 430.0f);
  miau.harmonics = 0.6f;
  Tone salta = Sound("RuidoSalta", 0.25f, 300.0f, 650.0f, 900.0f);
  Tone aterriza = Sound("RuidoAterriza", 0.18f, 160.0f, 90.0f, 60.0f);
  aterriza.noise = 0.4f;
  aterriza.seed = 3;
  Tone mastica = Sound("RuidoMastica", 0.35f, 220.0f, 200.0f, 180.0f);
  mastica.noise = 0.8f;
  mastica.tremoloHz = 12.0f;
  mastica.seed = 5;
  Tone abre = Sound("Ruidoabre", 0.5f, 180.0f, 260.0f, 320.0f);
  abre.tremoloHz = 30.0f;
  abre.harmonics = 0.5f;
  Tone cierra = Sound("Ruidocierra", 0.15f, 220.0f, 120.0f, 70.0f);
  cierra.noise = 0.3f;
  cierra.seed = 9;
  auto clip = [](const Tone& t) { return std::make_shared<const engine::AudioClip>(Synthesise(t)); };
  return {clip(toca), clip(ronron), clip(miau), clip(salta), clip(aterriza), clip(mastica), clip(abre), clip(cierra)};
}

}  // namespace

const std::vector<std::shared_ptr<engine::Mesh>>& BodyMeshes() {
  static const std::vector<std::shared_ptr<engine::Mesh>> meshes = {
      Share(MakeEllipsoid("CuerpoBola", {0.25f, 0.24f, 0.24f})),
      Share(MakeCapsule("CuerpoCapsula", 0.17f, 0.09f)),
      Share(MakeRoundedBox("CuerpoCaja", {0.26f, 0.2f, 0.22f}, 0.09f)),
  };
  return meshes;
}

const std::vector<std::shared_ptr<engine::Texture>>& SkinTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> skins = MakeSkins();
  return skins;
}

const std::vector<std::shared_ptr<engine::Texture>>& EyeTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> eyes = {
      Share(Eyes("OjosJuntos", 8.0f, 7.0f)),
      Share(Eyes("OjosSeparados", 14.0f, 8.0f)),
      Share(Eyes("OjosLejanos", 21.0f, 6.0f)),
  };
  return eyes;
}

const std::vector<std::shared_ptr<engine::Texture>>& MouthTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> mouths = MakeMouths();
  return mouths;
}

std::shared_ptr<engine::Texture> DirtySkin() {
  static const auto skin = Share(Paint("PielSucia", kSkin, kSkin, [](int x, int y) {
    return Hash(x / 3, y / 3, 11) < 0.3f ? Color{0.45f, 0.35f, 0.25f, 1.0f} : Grey(0.9f);
  }));
  return skin;
}

std::shared_ptr<engine::Texture> CleanSkin() {
  static const auto skin = Share(Paint("PielLimpia", kSkin, kSkin, [](int, int) { return Grey(1.0f); }));
  return skin;
}

std::shared_ptr<engine::Texture> SickSkin() {
  static const auto skin = Share(Paint("PielEnferma", kSkin, kSkin, [](int x, int y) {
    return Hash(x / 4, y / 4, 13) < 0.25f ? Color{0.6f, 0.8f, 0.45f, 1.0f} : Color{0.8f, 0.9f, 0.75f, 1.0f};
  }));
  return skin;
}

std::shared_ptr<engine::Mesh> EyesMesh() {
  static const auto mesh = Share(MakeQuad("OjosPlano", 0.3f, 0.15f));
  return mesh;
}

std::shared_ptr<engine::Material> NewEyeMaterial() {
  auto material = std::make_shared<engine::Material>();
  material->name = "MatOjos";
  material->mainTexture = EyeTextures().front();
  material->transparent = true;
  return material;
}

std::shared_ptr<engine::Material> NewBodyMaterial() {
  auto material = std::make_shared<engine::Material>();
  material->name = "MatCuerpo";
  material->mainTexture = SkinTextures().front();
  material->color = {0.5f, 0.5f, 1.0f, 1.0f};
  return material;
}

std::shared_ptr<engine::Mesh> UnitBox() {
  static const auto mesh = Share(MakeBox("Caja", glm::vec3(1.0f)));
  return mesh;
}

const CreatureSounds& Sounds() {
  static const CreatureSounds sounds = MakeSounds();
  return sounds;
}

}  // namespace content
