#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// "seleccionaCriatura": browsing candidate creatures, naming and adopting one.
void BuildSeleccionaCriatura(engine::Engine& engine);

}  // namespace scenes
