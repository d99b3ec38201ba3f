#pragma once

#include <memory>

#include "engine/RenderModel.h"

// The bedroom's looks: a night-blue wall with a window on the moon and stars, a dark wooden
// floor, the quilt and the pillow.
namespace content {

std::shared_ptr<engine::Texture> BedroomWall();   // 128 x 128
std::shared_ptr<engine::Texture> BedroomFloor();  // 64 x 64, repeating boards
std::shared_ptr<engine::Texture> Quilt();         // 64 x 64, patchwork squares
std::shared_ptr<engine::Texture> MoonIcon();      // 64 x 64, a crescent on clear, for the rest label

}  // namespace content
