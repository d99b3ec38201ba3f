#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// "Intro": the start menu.
void BuildIntro(engine::Engine& engine);

}  // namespace scenes
