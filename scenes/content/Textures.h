#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/RenderModel.h"

// Small procedural textures: every pixel is painted by a function of its position.
namespace content {

// The colour of the pixel at (x, y), counted from the bottom-left corner.
using Painter = std::function<engine::Color(int x, int y)>;

engine::Texture Paint(std::string name, int width, int height, const Painter& painter);

// A repeatable pseudo-random number in [0, 1) for a pixel and a seed, so patterns do not
// depend on (or use up) the game's random generator.
float Hash(int x, int y, std::uint32_t seed);

}  // namespace content
