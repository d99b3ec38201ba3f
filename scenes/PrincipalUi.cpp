#include "scenes/PrincipalUi.h"

#include "core/bixoprincipal.h"
#include "engine/Engine.h"

namespace scenes {

void BuildPrincipalUi(engine::Engine& engine, bixoprincipal&) {
  // Where the status buttons go. The creature stores an even mood only while "BtnEstado"
  // exists and sends each button its value by name.
  for (const char* name : {"BtnEstado", "BtnComida", "BtnBanyo", "BtnSuenyo"}) engine.CreateObject(name);
}

}  // namespace scenes
