#pragma once

#include <memory>
#include <vector>

#include "engine/RenderModel.h"

// The memory pairs table: ten face pictures, the tiles' patterned backs, the green baize the
// tiles lie on and the score plate of the heads-up display.
namespace content {

// Ten faces, each a bold picture on a card of its own tint so pairs read at a glance on a
// phone: an apple, an orange, grapes, a star, a heart, a moon, a fish, a flower, a little
// creature and a gem. Their textures are named "Cara1".."Cara10"; 128 x 128.
const std::vector<std::shared_ptr<engine::Material>>& PairFaces();
// The back every tile shows face down: a navy card with a gold diamond lattice.
std::shared_ptr<engine::Material> TileBack();
// The baize under the tiles, repeating.
std::shared_ptr<engine::Material> Baize();
// The rounded plate behind each cell of the heads-up display.
std::shared_ptr<engine::Texture> ScorePlate();
// A tile's face-down box and its face: a thin rounded slab, and a square facing up.
std::shared_ptr<engine::Mesh> TileMesh();
std::shared_ptr<engine::Mesh> FaceMesh();

}  // namespace content
