#pragma once

#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/RenderModel.h"

// The main room's backgrounds, painted at phone resolution: at full screen a background
// spans about 800 pixels, so each is either one 512 x 512 picture or a smaller tile
// repeated so that every texel stays sharp.
namespace content {

struct BackdropArt {
  std::shared_ptr<engine::Texture> texture{};
  glm::vec2 repeat{1.0f};  // the material's texture scale
};

// The background of this name ("FondoCasa", "FondoPlaya", "FondoSpace", "FondoBosque",
// "FondoDulce"), painted on first use and kept for the process; an unknown name is nothing.
// The textures keep the background's name.
BackdropArt PaintedBackdrop(std::string_view name);
// A 64 x 64 picture of the same background, quick to paint, for the shop; nothing for an
// unknown name.
std::shared_ptr<engine::Texture> BackdropThumbnail(std::string_view name);

}  // namespace content
