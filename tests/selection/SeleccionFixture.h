#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameSettings.h"
#include "core/MiAdn.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "scenes/SceneOrder.h"
#include "selection/animabixo.h"
#include "selection/interface_ini.h"
#include "tests/support/EngineFixture.h"

namespace selection_tests {

// The selection scene of the game on a headless engine: a store in memory, a fixed clock,
// a seeded generator, a 720x1280 screen and the game's settings with their defaults.
struct Seleccion : testing_support::EngineFixture {
  explicit Seleccion(std::uint64_t seed = 1) : EngineFixture(seed) {
    scenes = ::scenes::BuildSceneOrder();
    ajustes::DeclareGameSettings(engine.settings());
  }

  // Opens the scene and runs its first frame (the start hooks and the first update).
  void Abre() {
    Load("seleccionaCriatura");
    Step();
  }

  animabixo& Candidato() const {
    auto* b = dynamic_cast<animabixo*>(engine.FindBehaviour("animabixo"));
    EXPECT_NE(b, nullptr) << "no candidate in " << engine.CurrentScene();
    return *b;
  }
  interface_ini& Controles() const {
    auto* b = dynamic_cast<interface_ini*>(engine.FindBehaviour("interface_ini"));
    EXPECT_NE(b, nullptr) << "no controls in " << engine.CurrentScene();
    return *b;
  }
  engine::GameObject& Objeto(std::string_view name) const {
    engine::GameObject* o = engine.FindIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return *o;
  }

  // The player's finger on a UI element: press frame, release frame, at its centre.
  void Toca(std::string_view name) {
    const auto* rect = Objeto(name).GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << name << " is not a UI element";
    engine.input().PressPointer(rect->Rect().Center());
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  // The back key pressed and released.
  void Atras() {
    engine.input().PressKey(engine::Key::Escape);
    Step();
    engine.input().ReleaseKey(engine::Key::Escape);
    Step();
  }
  // Types into the naming panel's text field, as a keyboard does.
  void Escribe(std::string_view text) {
    engine.eventSystem().Focus(&Objeto("Nombre"));
    engine.input().AddTypedText(text);
    Step();
  }

  float PanelX() const { return Controles().PanelNombre->transform().LocalPosition().x; }
  std::size_t Sonados(std::string_view clip) const { return engine.audio().CountPlayed(clip); }
  std::size_t Errores() const {
    std::size_t n = 0;
    for (const auto& line : engine.log().Lines()) n += line.level == engine::Log::Level::Error ? 1 : 0;
    return n;
  }
};

// The plain default creature every batch starts with.
inline const MiAdn kPorDefecto{.Boca = 1};

inline testing::AssertionResult MismoAdn(const MiAdn& a, const MiAdn& b) {
  if (a.ColorOjo == b.ColorOjo && a.ColorPiel == b.ColorPiel && a.SepOjos == b.SepOjos && a.TamOjo == b.TamOjo &&
      a.Aspecto == b.Aspecto && a.Forma == b.Forma && a.Piel == b.Piel && a.Boca == b.Boca) {
    return testing::AssertionSuccess();
  }
  auto texto = [](const MiAdn& r) {
    return ColorText(r.ColorOjo) + " " + ColorText(r.ColorPiel) + " " + std::to_string(r.SepOjos) + " " +
           std::to_string(r.TamOjo) + " " + std::to_string(r.Aspecto) + " " + std::to_string(r.Forma) + " " +
           std::to_string(r.Piel) + " " + std::to_string(r.Boca);
  };
  return testing::AssertionFailure() << texto(a) << " is not " << texto(b);
}

}  // namespace selection_tests
