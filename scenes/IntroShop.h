#pragma once

class menuini;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// What the start menu's shop panel offers: the coins, a video for 95 more, and (already in
// the panel) the way back.
void BuildIntroShop(engine::Engine& e, engine::GameObject& panel, menuini& menu);

}  // namespace scenes
