#pragma once

#include <memory>

#include "engine/RenderModel.h"

// The bathroom's looks: tiles and a mirror behind the tub, the water's ripples, the sponge,
// the towel, the soap, foam and bubbles, and the progress bar's fill.
namespace content {

std::shared_ptr<engine::Texture> BathWall();      // 128 x 128: sky-blue tiles, a round mirror, a towel rail
std::shared_ptr<engine::Texture> BathFloor();     // 32 x 32: small white and blue tiles, repeating
std::shared_ptr<engine::Texture> WaterRipples();  // 64 x 64: rings and a highlight that show the surface turn
std::shared_ptr<engine::Texture> SpongeTexture(); // 128 x 58: a yellow sponge with holes, clear round it
std::shared_ptr<engine::Texture> TowelTexture();  // 128 x 80: a folded striped towel, clear round it
std::shared_ptr<engine::Texture> SoapTexture();   // 64 x 40: a pink soap bar
std::shared_ptr<engine::Texture> BubbleSprite();  // 32 x 32: a clear bubble with a shine
std::shared_ptr<engine::Texture> BarFill();       // 64 x 8: the bar's fill, green to aqua

}  // namespace content
