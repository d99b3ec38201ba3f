#pragma once

#include "core/MiAdn.h"

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace adn {

// The stored creature's genome, as the room creature and the start menu's pet read it. A
// store with no looks at all (a first visit, a cleared store) would read as a body of no
// width in a clear black skin: nothing on screen. That is the plain new record instead; any
// stored look key means a genome was stored, read as it stands.
MiAdn LeeAdnGuardado(const engine::PrefStore& store, engine::Log& log);

}  // namespace adn
