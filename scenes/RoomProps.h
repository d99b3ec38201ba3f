#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"

namespace scenes {

// The main room's four props, shaped and painted to read at full screen: a striped beach
// ball, a potted plant with a rosette of veined leaves, a floor lamp with a pleated shade and
// a glowing bulb, and a patterned mat with a fringe. `names` are their objects' names, in that
// order; none takes presses. They start shown: the room hides those not chosen. Their depth
// and height in the room are set here; across, the room places them on the screen it has.
std::vector<engine::GameObject*> BuildRoomProps(engine::Engine& engine, const std::array<const char*, 4>& names);

}  // namespace scenes
