#include "minigames/plataformamueve.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"

namespace {
constexpr float kRecorrido = 3.0f;
}  // namespace

const engine::FieldTableBase* plataformamueve::Fields() const {
  using P = plataformamueve;
  static const engine::FieldTable<P> table{
      {"pos_ini", &P::pos_ini}, {"inv", &P::inv}, {"vel", &P::vel},
      {"Posicion", [](const P& p) { return engine::FieldText(p.transform().Position()); }}};
  return &table;
}

void plataformamueve::Start() {
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>(); renderer && MatMovil) renderer->materials = {MatMovil};
  pos_ini = transform().Position();
  vel = random().Range(1.0f, 2.5f);
}

void plataformamueve::Update() {
  const float dt = time().DeltaTime();
  if (inv) {
    transform().Translate(glm::vec3(-vel * dt, 0.0f, 0.0f));
    if (transform().Position().x - pos_ini.x < -kRecorrido) inv = false;
  } else {
    transform().Translate(glm::vec3(vel * dt, 0.0f, 0.0f));
    if (transform().Position().x - pos_ini.x > kRecorrido) inv = true;
  }
}
