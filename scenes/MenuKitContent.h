#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// What the menu kit finds in the engine at start-up: the graphics quality levels by name
// ("Baja", "Media", "Alta") and the resource "Button", the level select's button.
void AddMenuKitResources(engine::Engine& engine);

// The quality level stored by the options ("GraphicsQuality"), or the highest when none is.
void RestoreGraphicsQuality(engine::Engine& engine);

}  // namespace scenes
