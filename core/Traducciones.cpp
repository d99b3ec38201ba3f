// Every text a player can see, as the code writes it, and how it reads in Spanish and in
// English. An empty column reads as written. "{}" is a part copied as it is (a number, a
// name); "{t}" is a part looked up in this same table (a food's name in a sentence).
#include "core/Idiomas.h"

namespace idiomas {
namespace {

constexpr Texto kTextos[] = {
    // Start menu, options and the shop.
    {"Español", "", ""},
    {"English", "", ""},

    // Naming and adoption.

    // Main room: tiles, the pet's requests, the greeting.

    // Care rooms: kitchen, bathroom, bedroom.

    // First-time hints.

    // Minigames: memory pairs and the jumper.

    // Adverts, sharing, backups and notices.
};

}  // namespace

std::span<const Texto> Textos() { return kTextos; }

}  // namespace idiomas
