#pragma once

#include "engine/Engine.h"
#include "engine/Math.h"

class animabixojuego;

namespace scenes {

// The minigame avatar "Avatar": the room creature's body, skins, eyes and mouths on a light
// rig whose parts are found by name ("OjoDer", "OjoIzq", "Boca", "AletaDer", "AletaIzq",
// "PieDer", "PieIzq", and the lids "ParpadoDer", "ParpadoIzq"), laid out for the stored body.
// At four times the size of its mesh, like the room creature.
animabixojuego& BuildAvatar(engine::Engine& engine, glm::vec3 position, glm::vec3 euler);

}  // namespace scenes
