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
    {"Te faltan {} monedas para {t}", "", "You need {} more coins for {t}"},
    {"Te falta 1 moneda para {t}", "", "You need 1 more coin for {t}"},
    {"Primero llena la bañera: toca el grifo", "", "Fill the tub first: tap the faucet"},
    {"Primero frota con la esponja hasta llenar la barra", "", "Scrub with the sponge first, until the bar is full"},
    {"Frota sin soltar hasta que la barra llegue a 100", "", "Keep scrubbing without letting go until the bar reaches 100"},
    {"Pasa la esponja por encima de tu mascota", "", "Rub the sponge over your pet"},
    {"Seca sin soltar hasta que la barra llegue a 100", "", "Keep drying without letting go until the bar reaches 100"},
    {"Pasa la toalla por encima de tu mascota", "", "Rub the towel over your pet"},
    {"El jabón es para jugar. {t}", "", "The soap is for fun. {t}"},
    {"Espera a que se llene la bañera", "", "Wait for the tub to fill"},
    {"Frota a tu mascota con la esponja", "", "Scrub your pet with the sponge"},
    {"Ahora sécala con la toalla", "", "Now dry it with the towel"},
    {"¡Ya está limpia!", "", "All clean!"},

    // First-time hints.
    {"(toca aquí para ocultarlo)", "", "(tap here to hide this)"},
    {"Para bañar a tu mascota, toca el grifo y llena la bañera", "", "To bathe your pet, tap the faucet and fill the tub"},
    {"La bañera se está llenando: mira la barra de arriba", "", "The tub is filling up: watch the bar at the top"},
    {"Arrastra la esponja y frota a tu mascota sin soltar hasta llenar la barra", "",
     "Drag the sponge and scrub your pet without letting go until the bar is full"},
    {"Ahora sécala con la toalla, sin soltar, hasta llenar la barra", "",
     "Now dry it with the towel, without letting go, until the bar is full"},
    {"Toca la comida del centro para lanzársela; desliza la bandeja para elegir otra. "
     "El número de la manzana: lo llena que está.",
     "", "Tap the food in the middle to throw it; slide the tray to pick another. The apple's number: how full your pet is."},
    {"Para moverte, inclina el móvil o mantén pulsado un lado de la pantalla. "
     "En el ordenador: las flechas del teclado.",
     "", "To move, tilt the phone or hold one side of the screen down. On a computer: the arrow keys."},
    {"Busca las parejas: toca dos fichas; si son iguales, se quedan boca arriba.", "",
     "Find the pairs: tap two tiles; if they match, they stay face up."},

    // Minigames: memory pairs and the jumper.

    // Adverts, sharing, backups and notices.
};

}  // namespace

std::span<const Texto> Textos() { return kTextos; }

}  // namespace idiomas
