#pragma once

#include <memory>

#include "engine/RenderModel.h"

// The minigame avatar's own pieces; its body, skins, eyes and mouths are the room creature's.
namespace content {

// A flat square facing +z, centred on the origin, `size` across, for an eye, a lid or a mouth.
std::shared_ptr<engine::Mesh> AvatarDecal(float width, float height);
// A closed eyelid: a round patch of white (the skin colour tints it) with a dark lash curve.
std::shared_ptr<engine::Texture> ClosedLid();

}  // namespace content
