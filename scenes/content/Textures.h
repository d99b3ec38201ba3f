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

// Painted now; the texture keeps the painter, so that a renderer may let the pixels go
// once it holds them and they are painted again if ever asked for.
engine::Texture Paint(std::string name, int width, int height, const Painter& painter);
// The same, painted only when the texture is first drawn (or its Pixels() asked for).
engine::Texture PaintLater(std::string name, int width, int height, Painter painter);

// A repeatable pseudo-random number in [0, 1) for a pixel and a seed, so patterns do not
// depend on (or use up) the game's random generator.
float Hash(int x, int y, std::uint32_t seed);

// Value noise in [0, 1) on a lattice of `cellsX` x `cellsY` cells over the unit square,
// smoothly interpolated and repeating in both directions (for textures that wrap round).
float TileNoise(float u, float v, int cellsX, int cellsY, std::uint32_t seed);

// How much of a pixel a shape covers, from the pixel centre's signed distance to the shape's
// edge in pixels (negative inside): a one-pixel soft edge that keeps outlines smooth.
float Coverage(float signedDistance);

// `from` blended towards `to` by t in 0..1, alpha included.
engine::Color Mix(const engine::Color& from, const engine::Color& to, float t);
// `base` with `over` painted on top with coverage t (alpha compositing).
engine::Color Over(const engine::Color& base, const engine::Color& over, float t);

}  // namespace content
