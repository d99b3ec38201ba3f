#pragma once

class bixoprincipal;

namespace engine {
class Engine;
}

namespace scenes {

// The main room's controls over the 3D room: status buttons, navigation, panels, labels,
// backgrounds and props, and the room's music.
void BuildPrincipalUi(engine::Engine& engine, bixoprincipal& creature);

}  // namespace scenes
