#include "scenes/SeleccionaCriatura.h"

#include "engine/Engine.h"

namespace scenes {

void BuildSeleccionaCriatura(engine::Engine&) {}

}  // namespace scenes
