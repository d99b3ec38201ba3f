#pragma once

#include "engine/Math.h"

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
//
// Turned, the panel is wide and holds two columns of rows of the same height: the settings
// (music, quality, sound, language, delete) on the left, the links and Close on the right.
void BuildIntroOptions(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& panel, menuini& menu);

inline constexpr glm::vec2 kOpcionesApaisadas{1200.0f, 620.0f};
inline constexpr float kColumnaAjustes = -295.0f;
inline constexpr float kColumnaEnlaces = 295.0f;
// The height of the turned panel's row `fila` (0 at the top), under the title, from its top.
constexpr float FilaApaisada(int fila) { return -140.0f - 100.0f * static_cast<float>(fila); }

}  // namespace scenes
