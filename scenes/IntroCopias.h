#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The start menu's backup copies: a button at the foot of the screen and the panel it opens,
// on a canvas of their own above the menu's.
void BuildCopiasPartida(engine::Engine& engine);

}  // namespace scenes
