#pragma once

#include <memory>

#include "engine/RenderModel.h"

// The main room's own looks: a warm wooden floor, the wallpaper, a round fluffy rug, the toy
// chest's painted wood and the hearts that float up when the creature is petted.
namespace content {

// Honey-coloured floorboards running away from the camera, 128 x 128, repeating.
std::shared_ptr<engine::Texture> FloorBoards();
// Soft cream wallpaper with a small pattern, 64 x 64, repeating.
std::shared_ptr<engine::Texture> Wallpaper();
// A round rug in rings (its mesh's v runs from the rim to the middle of its top).
std::shared_ptr<engine::Texture> RugRings();
// The toy chest's sides: upright planks in a darker frame with a painted band round them.
std::shared_ptr<engine::Texture> ChestWood();
// The chest's lid: planks with the frame and a painted band across it.
std::shared_ptr<engine::Texture> ChestLid();
// A white heart on a clear ground, for the petting particles.
std::shared_ptr<engine::Texture> HeartSprite();

// A flat round rug: an ellipsoid squashed thin, radius x and z, height h.
std::shared_ptr<engine::Mesh> RugMesh();
// A small ball for the toy in the chest.
std::shared_ptr<engine::Mesh> ToyBall();

}  // namespace content
