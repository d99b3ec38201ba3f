#pragma once

class menuini;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The start menu's settings inside its options panel: graphics quality, the sound switch
// and "delete the saved game" (which asks first), each through the menu kit's options;
// and keyboard or game-controller focus over the menu's buttons and the panel's.
// `panel` is the options panel, built with room for them between the music switch (top)
// and the link buttons (from 625 px down).
void BuildIntroOptions(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& panel, menuini& menu);

}  // namespace scenes
