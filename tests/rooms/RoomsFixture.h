#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Idiomas.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Translations.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace rooms_tests {

// The game's own scenes on a headless engine (a store in memory, a fixed clock, a 720x1280
// screen at 320 dpi): the test fills the store, opens a care room and plays in it.
struct Sala : testing_support::EngineFixture {
  Sala() { scenes = ::scenes::BuildSceneOrder(); }

  void Abre(std::string_view scene) {
    Load(scene);
    Step();
  }

  template <class T>
  T& Del(std::string_view object) const {
    engine::GameObject* o = engine.FindIncludingInactive(object);
    EXPECT_NE(o, nullptr) << "no object " << object;
    T* t = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << object << " has no such component";
    return *t;
  }

  // Where an object is on the screen: a UI element's centre, else its origin through the camera.
  glm::vec2 EnPantalla(std::string_view name) const {
    engine::GameObject* o = engine.FindIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    if (const auto* rect = o->GetComponent<engine::RectTransform>()) return rect->Rect().Center();
    const glm::vec3 p = engine.MainCamera()->WorldToScreenPoint(o->transform().Position());
    return {p.x, p.y};
  }

  void Pulsa(glm::vec2 p) {
    engine.input().PressPointer(p);
    Step();
  }
  void Mueve(glm::vec2 p, int frames = 1) {
    engine.input().MovePointer(p);
    Step(frames);
  }
  void Suelta() {
    engine.input().ReleasePointer();
    Step();
  }
  void Toca(glm::vec2 p) {
    Pulsa(p);
    Suelta();
  }
  void Tecla(engine::Key key) {
    engine.input().PressKey(key);
    Step();
    engine.input().ReleaseKey(key);
    Step();
  }

  std::size_t Sonados(std::string_view clip) { return engine.audio().CountPlayed(clip); }
  std::size_t Errores() const {
    std::size_t n = 0;
    for (const auto& line : engine.log().Lines()) n += line.level == engine::Log::Level::Error ? 1 : 0;
    return n;
  }
};

// How a text of the game reads in English, by the game's own table: what was written, when no
// row covers it.
inline std::string EnIngles(const std::string& text) {
  static const engine::Translations ingles = [] {
    engine::Translations t;
    t.Use("en", idiomas::Tabla("en"));
    return t;
  }();
  return ingles.Show(text);
}

}  // namespace rooms_tests
