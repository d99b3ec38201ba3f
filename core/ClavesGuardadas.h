#pragma once

#include <array>
#include <optional>
#include <string_view>

// Every key the game keeps in the preference store, declared once: its name, its type and
// what it means. Game code uses these constants instead of spelling the keys again.
namespace claves {

// The one type a key is always written and read with.
enum class Tipo { Int, Float, String };

struct Clave {
  std::string_view nombre{};
  Tipo tipo = Tipo::Int;
  std::string_view significado{};
};

// Creature needs and age.
inline constexpr std::string_view Estado = "Estado";
inline constexpr std::string_view Comida = "Comida";
inline constexpr std::string_view Suciedad = "Suciedad";
inline constexpr std::string_view Suenio = "Suenio";
inline constexpr std::string_view Enfermo = "Enfermo";
inline constexpr std::string_view DiasVida = "DiasVida";
inline constexpr std::string_view Nacimiento = "Nacimiento";
inline constexpr std::string_view NacimientoPrevio = "NacimientoPrevio";

// Creature identity and genome.
inline constexpr std::string_view Nombre = "Nombre";
inline constexpr std::string_view ColorOjo = "ColorOjo";
inline constexpr std::string_view ColorPiel = "ColorPiel";
inline constexpr std::string_view ColorPielr = "ColorPielr";
inline constexpr std::string_view ColorPielg = "ColorPielg";
inline constexpr std::string_view ColorPielb = "ColorPielb";
inline constexpr std::string_view ColorPiela = "ColorPiela";
inline constexpr std::string_view SepOjos = "SepOjos";
inline constexpr std::string_view TamOjos = "TamOjos";
inline constexpr std::string_view Aspecto = "Aspecto";
inline constexpr std::string_view Forma = "Forma";
inline constexpr std::string_view Piel = "Piel";
inline constexpr std::string_view Boca = "Boca";

// Coins, shop and room decoration.
inline constexpr std::string_view Monedas = "Monedas";
inline constexpr std::string_view Medicina = "Medicina";
inline constexpr std::string_view Fondo = "Fondo";
inline constexpr std::string_view FondoActual = "FondoActual";
inline constexpr std::string_view Props = "Props";
inline constexpr std::string_view PropActual = "PropActual";
inline constexpr std::string_view Tienda = "Tienda";

// Kitchen stock: each key is also the name of that food's object in the kitchen.
inline constexpr std::string_view Leche = "Leche";
inline constexpr std::string_view Galletas = "Galletas";
inline constexpr std::string_view Crema = "Crema";
inline constexpr std::string_view Donuts = "Donuts";
inline constexpr std::string_view Cake = "Cake";
inline constexpr std::string_view Burguer = "Burguer";
inline constexpr std::string_view Sandwich = "Sandwich";

// Settings and adverts.
inline constexpr std::string_view Musica = "Musica";
inline constexpr std::string_view MuestraPubli = "MuestraPubli";
inline constexpr std::string_view FaceBookId = "FaceBookId";

// Minigames.
inline constexpr std::string_view Puntos = "puntos";
inline constexpr std::string_view Nivel = "Nivel";
inline constexpr std::string_view MejorParejas = "MejorParejas";
inline constexpr std::string_view BestScorePlatforms = "BestScorePlatforms";
inline constexpr std::string_view Record = "Record";

// Menu kit.
inline constexpr std::string_view AudioVolume = "AudioVolume";
inline constexpr std::string_view MaxLevel = "MAX_LEVEL";
// The graphics quality level chosen in the options, restored when the game starts.
inline constexpr std::string_view CalidadGrafica = "GraphicsQuality";
// The language chosen in the options ("es" or "en"); absent = the device's.
inline constexpr std::string_view Idioma = "Idioma";

// First-time hints: each one is shown until it is tapped away or done, then never again.
inline constexpr std::string_view PistaBanio = "PistaBanio";
inline constexpr std::string_view PistaCocina = "PistaCocina";
inline constexpr std::string_view PistaSaltos = "PistaSaltos";
inline constexpr std::string_view PistaParejas = "PistaParejas";

inline constexpr std::array kTodas = {
    Clave{Estado, Tipo::Int, "mood 0..100; petting stores even values"},
    Clave{Comida, Tipo::Int, "fullness 0..100"},
    Clave{Suciedad, Tipo::Int, "cleanliness 0..100, 100 = just bathed"},
    Clave{Suenio, Tipo::Int, "rest 0..100, 100 = fully rested"},
    Clave{Enfermo, Tipo::Int, "sickness 0..100, 100 = fully sick"},
    Clave{DiasVida, Tipo::Int, "age in days recorded at the last start of a creature room"},
    Clave{Nacimiento, Tipo::Int, "birth time, whole UTC seconds since 1970; present once a creature is adopted"},
    Clave{NacimientoPrevio, Tipo::Int, "the birth a clock far ahead replaced; it comes back when the clock does"},
    Clave{Nombre, Tipo::String, "the creature's name as typed by the player"},
    Clave{ColorOjo, Tipo::String, "eye colour as colour text RGBA(r, g, b, a)"},
    Clave{ColorPiel, Tipo::String, "skin colour as colour text (logged and backed up only)"},
    Clave{ColorPielr, Tipo::Float, "skin colour red 0..1 (these four colour the creature)"},
    Clave{ColorPielg, Tipo::Float, "skin colour green 0..1"},
    Clave{ColorPielb, Tipo::Float, "skin colour blue 0..1"},
    Clave{ColorPiela, Tipo::Float, "skin colour alpha 0..1"},
    Clave{SepOjos, Tipo::Int, "eye gene: index of the eye texture"},
    Clave{TamOjos, Tipo::Int, "eye size in percent"},
    Clave{Aspecto, Tipo::Int, "body width in percent"},
    Clave{Forma, Tipo::Int, "index of the body mesh"},
    Clave{Piel, Tipo::Int, "index of the skin texture"},
    Clave{Boca, Tipo::Int, "index of the mouth texture"},
    Clave{Monedas, Tipo::Int, "coins"},
    Clave{Medicina, Tipo::Int, "medicine doses owned"},
    Clave{Fondo, Tipo::Int, "bit set of bought room backgrounds, bit n-1 for background n"},
    Clave{FondoActual, Tipo::Int, "index of the background shown in the main room"},
    Clave{Props, Tipo::Int, "bit set of bought props, bit n-1 for prop n"},
    Clave{PropActual, Tipo::Int, "number of the prop shown, 0 = none"},
    Clave{Tienda, Tipo::Int, "one-shot flag: 1 = the start menu opens its shop on arrival"},
    Clave{Leche, Tipo::Int, "milk in stock"},
    Clave{Galletas, Tipo::Int, "biscuits in stock"},
    Clave{Crema, Tipo::Int, "cream in stock"},
    Clave{Donuts, Tipo::Int, "doughnuts in stock"},
    Clave{Cake, Tipo::Int, "cakes in stock"},
    Clave{Burguer, Tipo::Int, "burgers in stock"},
    Clave{Sandwich, Tipo::Int, "sandwiches in stock"},
    Clave{Musica, Tipo::Int, "0 = background music muted, anything else = on"},
    Clave{MuestraPubli, Tipo::Int, "1 = adverts are shown, anything else = none"},
    Clave{FaceBookId, Tipo::String, "social account identifier sent with the cloud backup"},
    Clave{Puntos, Tipo::Int, "memory pairs score"},
    Clave{Nivel, Tipo::Int, "memory pairs level"},
    Clave{MejorParejas, Tipo::Int, "memory pairs best score of one won game"},
    Clave{BestScorePlatforms, Tipo::Int, "jump game best score"},
    Clave{Record, Tipo::Int, "record shown with a shared screenshot"},
    Clave{AudioVolume, Tipo::Float, "menu kit volume, 0.0 or 1.0"},
    Clave{MaxLevel, Tipo::Int, "highest unlocked level of the menu kit's level select"},
    Clave{CalidadGrafica, Tipo::Int, "graphics quality level, 0 = lowest; absent = the highest"},
    Clave{Idioma, Tipo::String, "language chosen in the options, \"es\" or \"en\"; absent = the device's"},
    Clave{PistaBanio, Tipo::Int, "1 = the bath's order (faucet, sponge, towel) has been shown and done or tapped away"},
    Clave{PistaCocina, Tipo::Int, "1 = the kitchen's \"tap a food to throw it\" hint has been shown and done or tapped away"},
    Clave{PistaSaltos, Tipo::Int, "1 = the jumper's steering hint has been shown and done or tapped away"},
    Clave{PistaParejas, Tipo::Int, "1 = the memory pairs' goal has been shown and done or tapped away"},
};

// The declaration of a key, or nothing for a name the game does not use.
std::optional<Clave> Busca(std::string_view nombre);
// "int", "float" or "string", as the store names its types.
std::string_view NombreTipo(Tipo tipo);

}  // namespace claves
