#pragma once

#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/RenderModel.h"

// The creature's looks and sounds, made once per process and shared by every room.
namespace content {

// Body meshes by the genome's Forma: a round chubby blob, a pear with a tummy, a tall bean
// (their parts' layouts are content::BodyLayouts()).
const std::vector<std::shared_ptr<engine::Mesh>>& BodyMeshes();
// Skin textures by Piel: light patterns that the skin colour tints.
const std::vector<std::shared_ptr<engine::Texture>>& SkinTextures();
// Eye textures by SepOjos: round shiny eyes, sleepy eyes, starry eyes.
const std::vector<std::shared_ptr<engine::Texture>>& EyeTextures();
// Mouth textures by Boca: a smile, an open "o", a cat's mouth, a toothy grin.
const std::vector<std::shared_ptr<engine::Texture>>& MouthTextures();
// The mouths the room creature shows whatever its Boca: at rest, open, grinning.
inline constexpr int kRestingMouth = 2;
inline constexpr int kOpenMouth = 1;
inline constexpr int kGrinMouth = 3;
// The dirty, clean and sick skins: the dirty and sick ones are layers with clear parts, laid
// over the skin as the creature gets dirty or sick.
std::shared_ptr<engine::Texture> DirtySkin();
std::shared_ptr<engine::Texture> CleanSkin();
std::shared_ptr<engine::Texture> SickSkin();

// A new eye material for one creature: its genome sets the material's texture, so each
// creature gets its own rather than a shared one.
std::shared_ptr<engine::Material> NewEyeMaterial();
// A new body material, tinted and textured by the genome (the eyelids share it, so they wear
// the skin round the eyes).
std::shared_ptr<engine::Material> NewBodyMaterial();
// A new material for the ears, fins and feet: plain, and tinted like the body by the pose.
std::shared_ptr<engine::Material> NewPartsMaterial();
// A new mouth material: the pose changes its texture as the creature chews or grins.
std::shared_ptr<engine::Material> NewMouthMaterial();
// Shared by every creature: the blush, the eyelids' dark edge, the pink inside the ears.
std::shared_ptr<engine::Material> CheekMaterial();
std::shared_ptr<engine::Material> LashMaterial();
std::shared_ptr<engine::Material> InnerEarMaterial();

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
