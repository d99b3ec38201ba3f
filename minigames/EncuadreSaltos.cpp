/*
 * Moves this object between an upright place, recorded in Start, and two turned-screen places
 * chosen from the layout and the shared GameControl::gameState. Update asks Para for the target,
 * jumps to it when the orientation flips and otherwise closes part of the gap. Until Start has
 * read the built position there is no upright place to return to, so Update waits for it.
 */
#include "minigames/EncuadreSaltos.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"
#include "minigames/GameControl.h"

const engine::FieldTableBase* EncuadreSaltos::Fields() const {
  using E = EncuadreSaltos;
  static const engine::FieldTable<E> table{
      {"Lugar", [](const E& e) { return engine::FieldText(e.transform().LocalPosition()); }},
  };
  return &table;
}

glm::vec3 EncuadreSaltos::Para(bool landscape, bool jugando) const {
  if (!landscape) return erguida_;
  return jugando ? Tumbada : TumbadaInicio;
}

void EncuadreSaltos::Start() {
  erguida_ = transform().LocalPosition();
  listo_ = true;
  tumbado_ = engine().uiLayout().landscape;
  transform().SetLocalPosition(Para(tumbado_, GameControl::gameState == GameState::playing));
}

void EncuadreSaltos::Update() {
  if (!listo_) return;
  const bool tumbado = engine().uiLayout().landscape;
  const glm::vec3 destino = Para(tumbado, GameControl::gameState == GameState::playing);
  // A turned or righted screen takes its framing at once; within one, the camera eases (in
  // real time, so a paused game still settles).
  if (tumbado != tumbado_) {
    tumbado_ = tumbado;
    transform().SetLocalPosition(destino);
    return;
  }
  // A 0.05 s frame covers 0.2 of the gap; from 0.25 s up the clamp lands on the target instead of
  // overshooting.
  const float paso = std::clamp(kRitmo * static_cast<float>(time().UnscaledDeltaTime()), 0.0f, 1.0f);
  const glm::vec3 p = transform().LocalPosition();
  transform().SetLocalPosition(p + (destino - p) * paso);
}
