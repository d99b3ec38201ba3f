#include "minigames/control.h"

#include <cstdint>
#include <cstring>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

const engine::FieldTableBase* control::Fields() const {
  using C = control;
  static const engine::FieldTable<C> table{
      {"currentBaseState", &C::currentBaseState},
      {"Corre", [](const C& c) { return engine::FieldText(c.anim && c.anim->GetBool("Corre")); }}};
  return &table;
}

int control::TagHash(std::string_view tag) {
  std::uint32_t h = 2166136261u;
  for (char ch : tag) {
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  int out = 0;
  std::memcpy(&out, &h, sizeof out);
  return out;
}

void control::Start() { anim = gameObject().GetComponent<engine::Animator>(); }

void control::Update() {
  if (!anim) return;
  currentBaseState = anim->CurrentState();
  const bool corre = input().KeyHeld(engine::Key::A);
  const bool para = input().KeyHeld(engine::Key::B);
  if (corre) {
    log().Trace(std::to_string(TagHash(anim->CurrentTag())));
    anim->SetBool("Corre", true);
  }
  if (para) {
    log().Trace(std::to_string(TagHash(anim->CurrentTag())));
    anim->SetBool("Corre", false);
  }
}
