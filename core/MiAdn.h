#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"

// The creature's genome: how it looks. One record type serves every behaviour that carries a
// copy: the room creature uses all of it; the selection candidate and the minigame avatar
// leave `Nombre` empty and change their constructor values with designated initialisers,
// e.g. MiAdn{.Boca = 1} and MiAdn{.SepOjos = 1, .Boca = 1}.
struct MiAdn {
  engine::Color ColorOjo{0.0f, 0.0f, 1.0f, 1.0f};
  engine::Color ColorPiel{0.5f, 0.5f, 1.0f, 1.0f};
  int SepOjos = 0;  // eye gene: index of the eye texture
  int TamOjo = 95;  // eye size in percent, stored under "TamOjos"
  int Aspecto = 100;  // body width in percent
  int Forma = 0;  // index of the body mesh
  int Piel = 0;  // index of the skin texture
  int Boca = 0;  // index of the mouth texture
  std::string Nombre{};  // the room creature's copy only
};

// Colour text: "RGBA(0.500, 0.500, 1.000, 1.000)", each component with three decimals.
std::string ColorText(const engine::Color& color);

// Reads colour text: the parts between the first "(" and the first ")", split at ",", fill
// red, green, blue and alpha in turn; a missing part keeps 1 and a part that is not a
// decimal number gives 0.
engine::Color ParseColor(std::string_view col);
