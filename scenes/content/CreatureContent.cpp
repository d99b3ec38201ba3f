/*
 * Holds the meshes, textures, materials and sounds that creatures are made from, prepared on first
 * use. Shared things live in function statics and come back as the same object, so a change to one
 * is seen everywhere. The functions whose names begin with New build a fresh material on every
 * call, which one creature can alter alone, though a texture it starts with is still shared.
 */
#include "scenes/content/CreatureContent.h"

#include "scenes/content/CreatureMoodLooks.h"
#include "scenes/content/CreatureShapes.h"
#include "scenes/content/CreatureTextures.h"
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

// Moves each texture out of the list it was given and keeps the order, since callers pick by
// index.
std::vector<std::shared_ptr<engine::Texture>> ShareAll(std::vector<engine::Texture> textures) {
  std::vector<std::shared_ptr<engine::Texture>> out;
  for (engine::Texture& t : textures) out.push_back(Share(std::move(t)));
  return out;
}

Color Grey(float v) { return {v, v, v, 1.0f}; }

constexpr int kSkin = 32;

// The caller states transparency here, because a fully opaque colour may go with a texture that
// has clear parts.
std::shared_ptr<engine::Material> Plain(const char* name, Color color, std::shared_ptr<engine::Texture> texture = nullptr,
                                        bool transparent = false) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  material->mainTexture = std::move(texture);
  material->transparent = transparent;
  return material;
}

CreatureSounds MakeSounds() {
  // None of them plays in a room's first frame: each is synthesised when first played.
  using Make = engine::AudioClip (*)(std::string);
  auto clip = [](const char* name, Make make) {
    // Keeps the bare name pointer until the clip is made, so a name must live that long, as the
    // string literals below do.
    return engine::LazyClip(name, kSampleRate, [name, make] { return make(name).samples; });
  };
  // The order is that of the fields in CreatureSounds, which share one type, so a swap would
  // compile and play the wrong sound.
  return {clip("RuidoToca", Boop),       clip("Ronron", Purr),         clip("Miau", Meow),
          clip("RuidoSalta", Spring),    clip("RuidoAterriza", Thump), clip("RuidoMastica", Crunch),
          clip("Ruidoabre", Creak),      clip("Ruidocierra", Knock)};
}

}  // namespace

const std::vector<std::shared_ptr<engine::Mesh>>& BodyMeshes() {
  static const std::vector<std::shared_ptr<engine::Mesh>> meshes = [] {
    std::vector<std::shared_ptr<engine::Mesh>> out;
    // Copies the pointer, not the mesh, so these are the same meshes that the layouts hold, in the
    // same order.
    for (const FormaCuerpo& f : BodyLayouts()) out.push_back(f.cuerpo);
    return out;
  }();
  return meshes;
}

const std::vector<std::shared_ptr<engine::Texture>>& SkinTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> skins = ShareAll(PaintSkins());
  return skins;
}

const std::vector<std::shared_ptr<engine::Texture>>& EyeTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> eyes = ShareAll(PaintEyes());
  return eyes;
}

const std::vector<std::shared_ptr<engine::Texture>>& MouthTextures() {
  static const std::vector<std::shared_ptr<engine::Texture>> mouths = ShareAll(PaintMouths());
  return mouths;
}

std::shared_ptr<engine::Texture> DirtySkin() {
  static const auto skin = Share(PaintDirtOverlay());
  return skin;
}

std::shared_ptr<engine::Texture> CleanSkin() {
  static const auto skin = Share(Paint("PielLimpia", kSkin, kSkin, [](int, int) { return Grey(1.0f); }));
  return skin;
}

std::shared_ptr<engine::Texture> SickSkin() {
  static const auto skin = Share(PaintSickOverlay());
  return skin;
}

std::shared_ptr<engine::Material> NewEyeMaterial() {
  return Plain("MatOjos", {1.0f, 1.0f, 1.0f, 1.0f}, EyeTextures().front(), true);
}

std::shared_ptr<engine::Material> NewBodyMaterial() {
  // Starts with the first skin and the same tint as NewPartsMaterial, so body and parts agree
  // until something recolours them.
  return Plain("MatCuerpo", {0.5f, 0.5f, 1.0f, 1.0f}, SkinTextures().front());
}

std::shared_ptr<engine::Material> NewPartsMaterial() { return Plain("MatPartes", {0.5f, 0.5f, 1.0f, 1.0f}); }

std::shared_ptr<engine::Material> NewMouthMaterial() {
  // kRestingMouth is 2, so PaintMouths has to give at least three textures.
  return Plain("MatBoca", {1.0f, 1.0f, 1.0f, 1.0f}, MouthTextures()[kRestingMouth], true);
}

std::shared_ptr<engine::Material> CheekMaterial() {
  static const auto material = Plain("MatMejillas", {1.0f, 1.0f, 1.0f, 1.0f}, Share(PaintCheek()), true);
  return material;
}

std::shared_ptr<engine::Material> LashMaterial() {
  static const auto material = Plain("MatPestanas", {0.16f, 0.09f, 0.12f, 1.0f});
  return material;
}

std::shared_ptr<engine::Material> InnerEarMaterial() {
  static const auto material = Plain("MatOrejaDentro", {1.0f, 0.72f, 0.78f, 1.0f});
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
