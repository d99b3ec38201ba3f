#pragma once

#include <vector>

#include "engine/RenderModel.h"

// The creature's painted looks. Skins are light grey patterns (the genome's skin colour tints
// them, so the lightest parts show the colour itself and the patterns are darker or lighter
// shades of it); eyes, mouths and cheeks are drawn on a clear background and laid on the face.
namespace content {

// By the genome's Piel: plain with a light belly, spots, stripes, patches, hearts and stars.
// 128 x 64, wrapping round the body (u) from the bottom (v = 0) to the top.
std::vector<engine::Texture> PaintSkins();
// By SepOjos: round eyes with a big shine, sleepy half-shut eyes, starry eyes. 64 x 64.
std::vector<engine::Texture> PaintEyes();
// By Boca: a smile, an open "o", a cat's mouth with a little nose, a toothy grin. 64 x 32.
std::vector<engine::Texture> PaintMouths();
// A soft pink blush.
engine::Texture PaintCheek();

}  // namespace content
