#include "minigames/Playermovement.h"

#include <algorithm>

#include "core/Salas.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "minigames/plataformamueve.h"

namespace {

constexpr float kRayoSuelo = 1.1f;  // how far below the jumper ground counts
constexpr float kImpulso = 700.0f;  // the take-off force, over one physics step
constexpr float kBorde = 6.0f;  // the board's half width

// Whether `o` is `root` or hangs from it.
bool Dentro(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::Transform* t = &o.transform(); t; t = t->Parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

}  // namespace

const engine::MessageTableBase* Playermovement::Messages() const {
  static const engine::MessageTable<Playermovement> table{{"Jump", &Playermovement::Jump}};
  return &table;
}

const engine::FieldTableBase* Playermovement::Fields() const {
  using P = Playermovement;
  static const engine::FieldTable<P> table{
      {"movementSpeed", &P::movementSpeed},
      {"isGrounded", &P::isGrounded},
      {"Saltos", &P::Saltos},
      {"Posicion", [](const P& p) { return engine::FieldText(p.transform().Position()); }},
      {"Velocidad",
       [](const P& p) {
         const engine::Rigidbody* b = p.Cuerpo();
         return b ? engine::FieldText(b->velocity) : std::string("null");
       }},
  };
  return &table;
}

engine::Rigidbody* Playermovement::Cuerpo() const { return gameObject().GetComponent<engine::Rigidbody>(); }

void Playermovement::Start() { isGrounded = false; }

void Playermovement::FixedUpdate() {
  const engine::Ray ray{transform().Position(), {0.0f, -1.0f, 0.0f}};
  isGrounded = false;
  sobreMovil_ = false;
  // The jumper's own colliders (its body, the creature riding it) are not ground.
  for (const engine::RaycastHit& hit : engine().physics().RaycastAll(ray, kRayoSuelo)) {
    if (Dentro(hit.gameObject(), gameObject())) continue;
    isGrounded = true;
    const auto* mueve = hit.gameObject().GetComponent<plataformamueve>();
    sobreMovil_ = mueve && mueve->Enabled();
    break;
  }
  if (!isGrounded) return;
  engine().SendMessage(salas::SalaDe("Jumpgame").criatura, "AnimaSalta", {}, true);
  Jump();
}

void Playermovement::Jump() {
  if (!isGrounded) return;
  isGrounded = false;
  ++Saltos;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    const auto& clip = sobreMovil_ && SaltaMuelle ? SaltaMuelle : Salta;
    if (clip) source->PlayOneShot(clip);
  }
  engine::Rigidbody* body = Cuerpo();
  if (!body) return;
  body->velocity = glm::vec3(0.0f);
  // Applied over one physics step, as a continuous force.
  body->AddForce(glm::vec3(0.0f, kImpulso, 0.0f));
}

void Playermovement::Update() {
  const float dt = time().DeltaTime();
  if (engine::Rigidbody* body = Cuerpo()) body->velocity = {0.0f, body->velocity.y, 0.0f};
  transform().Translate(glm::vec3(input().Acceleration().x * dt * movementSpeed, 0.0f, 0.0f));
  glm::vec3 p = transform().Position();
  p.x = std::clamp(p.x, -kBorde, kBorde);
  transform().SetPosition(p);
}
