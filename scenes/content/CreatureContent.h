#pragma once

#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/RenderModel.h"

// The creature's looks and sounds, made once per process and shared by every room.
namespace content {

// Body meshes by the genome's Forma: a ball, a tall capsule and a wide rounded box.
const std::vector<std::shared_ptr<engine::Mesh>>& BodyMeshes();
// Skin textures by Piel: light patterns that the skin colour tints.
const std::vector<std::shared_ptr<engine::Texture>>& SkinTextures();
// Eye textures by SepOjos: the eyes close together, apart, and far apart.
const std::vector<std::shared_ptr<engine::Texture>>& EyeTextures();
// Mouth textures by Boca.
const std::vector<std::shared_ptr<engine::Texture>>& MouthTextures();
// The dirty, clean and sick skins the rooms may show.
std::shared_ptr<engine::Texture> DirtySkin();
std::shared_ptr<engine::Texture> CleanSkin();
std::shared_ptr<engine::Texture> SickSkin();

// The flat strip in front of the body that carries the eye texture.
std::shared_ptr<engine::Mesh> EyesMesh();
// A new eye material for one creature: its genome sets the material's texture, so each
// creature gets its own rather than a shared one.
std::shared_ptr<engine::Material> NewEyeMaterial();
// A new body material, tinted and textured by the genome.
std::shared_ptr<engine::Material> NewBodyMaterial();

// A unit box for room furniture (floor, wall, chest).
std::shared_ptr<engine::Mesh> UnitBox();

struct CreatureSounds {
  std::shared_ptr<const engine::AudioClip> toca{};      // a touch
  std::shared_ptr<const engine::AudioClip> ronron{};    // purring
  std::shared_ptr<const engine::AudioClip> miau{};      // a meow
  std::shared_ptr<const engine::AudioClip> salta{};     // a jump
  std::shared_ptr<const engine::AudioClip> aterriza{};  // landing
  std::shared_ptr<const engine::AudioClip> mastica{};   // chewing
  std::shared_ptr<const engine::AudioClip> abre{};      // the chest lid opening
  std::shared_ptr<const engine::AudioClip> cierra{};    // the chest lid closing
};
const CreatureSounds& Sounds();

}  // namespace content
