#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace creature_tests {

// Stands in for a status button: records every value it is sent.
class BotonEspia : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "BotonEspia"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<BotonEspia> table{{"SetInfo", &BotonEspia::SetInfo}};
    return &table;
  }
  void SetInfo(int valor) { valores.push_back(valor); }
  std::vector<int> valores;
};

// A seed whose first integer draw in [min, max) is `want`, so a test can make the one roll
// it cares about come out as it needs.
inline std::uint64_t SemillaCon(int min, int max, int want) {
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random probe(seed);
    if (probe.Range(min, max) == want) return seed;
  }
}

inline bool MismaRotacion(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }

// The game's own scenes on a headless engine: a store in memory, a fixed clock, a 720x1280
// screen. The test fills the store, opens a room and plays.
struct Sala : testing_support::EngineFixture {
  explicit Sala(std::uint64_t seed = 1) : EngineFixture(seed) { scenes = ::scenes::BuildSceneOrder(); }

  // Loads the room and runs its first frame (the creature's start and first update).
  bixoprincipal& Abre(std::string_view scene) {
    Load(scene);
    Step();
    return Criatura();
  }

  bixoprincipal& Criatura() const {
    auto* b = dynamic_cast<bixoprincipal*>(engine.FindBehaviour("bixoprincipal"));
    EXPECT_NE(b, nullptr) << "no creature in " << engine.CurrentScene();
    return *b;
  }

  engine::GameObject& Objeto(std::string_view name) const {
    engine::GameObject* o = engine.FindIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return *o;
  }

  // Listens to the status buttons; call after Load and before the first Step to hear the
  // first frame's values.
  BotonEspia& Espia(std::string_view boton) { return Objeto(boton).AddComponent<BotonEspia>(); }

  // Where an object's origin is on the screen.
  glm::vec2 EnPantalla(std::string_view name) const {
    const glm::vec3 p = engine.MainCamera()->WorldToScreenPoint(Objeto(name).transform().Position());
    return {p.x, p.y};
  }

  // Holds the pointer at `p` for `frames` frames (the first one is the press).
  void Manten(glm::vec2 p, int frames) {
    engine.input().PressPointer(p);
    Step(frames);
  }
  void Suelta() {
    engine.input().ReleasePointer();
    Step();
  }
  void Toca(glm::vec2 p) {
    Manten(p, 1);
    Suelta();
  }

  std::size_t Sonados(std::string_view clip) { return engine.audio().CountPlayed(clip); }
  std::size_t Errores() {
    std::size_t n = 0;
    for (const auto& line : engine.log().Lines()) n += line.level == engine::Log::Level::Error ? 1 : 0;
    return n;
  }
  bool Postura(std::string_view bool_) const { return Criatura().anim->GetBool(bool_); }

  static constexpr std::int32_t kAhora = static_cast<std::int32_t>(kStartUtc);
  static constexpr std::int32_t kDia = 86400;
};

}  // namespace creature_tests
