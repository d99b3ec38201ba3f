#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The splash: the game's logo slides in and out, then the title fades up from black, each
// with its sounds; then the start menu, next in the scene order.
void BuildSplash(engine::Engine& engine);

}  // namespace scenes
