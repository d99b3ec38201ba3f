#pragma once

#include <functional>
#include <string>

class GameMenu;

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace scenes {

// What a minigame gets from BuildGameMenu.
struct GameMenuParts {
  GameMenu* menu = nullptr;
  engine::GameObject* pauseButton = nullptr;  // the "II" button of the game's own panel
  engine::Text* resultTitle = nullptr;        // "¡Bien hecho!" unless the game says otherwise
  engine::Text* resultText = nullptr;         // the game's score line (empty until it sets it)
};

// The menu kit's pause and result menus over a minigame, for its scene builder to call:
//
//   scenes::GameMenuParts parts = scenes::BuildGameMenu(engine, [&engine] { engine.LoadScene(salas::Escena("principal")); });
//   ...when the game is over: parts.resultText->text = "Puntos: 120";
//                             parts.menu->onCommand("unlock");
//
// The game's panel has a pause button (the "PauseGame" key does the same); the pause panel
// offers "Seguir" (resume), "Otra vez" (restart the scene) and "Salir"; the result panel
// "Otra vez" and "Salir". Panels slide in and out, buttons click (scaled by the sound
// switch), and the keys or a game controller move the focus. `salir` is what "Salir" does
// (leave the way the game leaves: store what it must, then load its scene); the clock is
// running again before it is called. The game's back key should close the pause panel
// first: `if (parts.menu->Paused()) parts.menu->onCommand("Unpause"); else leave`.
GameMenuParts BuildGameMenu(engine::Engine& engine, std::function<void()> salir);

}  // namespace scenes
