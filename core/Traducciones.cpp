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
    {"Te falta 1 moneda", "", "You need 1 more coin"},
    {"Te faltan {} monedas", "", "You need {} more coins"},

    // Naming and adoption.

    // Main room: tiles, the pet's requests, the greeting.
    {"La medicina le ayuda", "", "Medicine will help"},
    {"Acaríciala con el dedo para animarla", "", "Stroke your pet with a finger to cheer it up"},

    // Care rooms: kitchen, bathroom, bedroom.

    // First-time hints.

    // Minigames: memory pairs and the jumper.

    // Adverts, sharing, backups and notices.
};

}  // namespace

std::span<const Texto> Textos() { return kTextos; }

}  // namespace idiomas
