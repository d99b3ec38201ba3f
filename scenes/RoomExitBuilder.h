#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// A room's way back to "principal": a "Volver" button at the top left and the back key.
// For the rooms whose own controls are not built yet.
void BuildRoomExit(engine::Engine& engine);

}  // namespace scenes
