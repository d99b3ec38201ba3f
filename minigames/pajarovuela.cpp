#include "minigames/pajarovuela.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
constexpr float kSalida = -7.0f;  // the board's left edge for birds
}  // namespace

const engine::FieldTableBase* pajarovuela::Fields() const {
  using P = pajarovuela;
  static const engine::FieldTable<P> table{
      {"vel", &P::vel}, {"Saliendo", &P::Saliendo},
      {"Posicion", [](const P& p) { return engine::FieldText(p.transform().Position()); }}};
  return &table;
}

void pajarovuela::Start() {
  vel = random().Range(2.5f, 3.5f);
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && Pio) source->PlayOneShot(Pio);
}

void pajarovuela::Update() {
  transform().Translate(glm::vec3(-vel * time().DeltaTime(), 0.0f, 0.0f));
  if (!Saliendo && transform().Position().x < kSalida) {
    Saliendo = true;
    StartSequence(Quita());
  }
}

engine::Sequence pajarovuela::Quita() {
  co_await engine::WaitSeconds(1.0);
  engine().Destroy(gameObject());
}
