#pragma once

#include <memory>

#include "engine/RenderModel.h"

namespace content {

// A width x height rectangle in the xy plane facing a camera that looks along +z, texture
// upright and unmirrored as that camera sees it, with no normals so the room's light leaves
// it as it is (a camera image or a mirror is not shaded).
std::shared_ptr<engine::Mesh> UnlitScreenQuad(float width, float height);

}  // namespace content
