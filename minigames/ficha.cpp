#include "minigames/ficha.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"

namespace {

constexpr float kDotIgual = 0.999999f;  // a turn back has ended within this of the face-down pose
constexpr float kMece = 0.05f;  // rocking speed, quaternion x per second
constexpr float kMeceMax = 0.04f;  // how far the rocking goes either side
constexpr float kAlturaGirada = -0.15f;  // a tile turned face up lifts to this height at once

float Dot(const glm::quat& a, const glm::quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

const engine::MessageTableBase* ficha::Messages() const {
  static const engine::MessageTable<ficha> table{
      {"Gira", &ficha::Gira}, {"Bloquea", &ficha::Bloquea}, {"Finaliza", &ficha::Finaliza}};
  return &table;
}

const engine::FieldTableBase* ficha::Fields() const {
  using F = ficha;
  static const engine::FieldTable<F> table{
      {"sentido", &F::sentido}, {"inic", &F::inic},         {"Posgiro", &F::Posgiro},
      {"Girado", &F::Girado},   {"Posini", &F::Posini},     {"Girando", &F::Girando},
      {"Bloqueada", &F::Bloqueada}, {"Final", &F::Final},   {"VelEscape", &F::VelEscape},
      {"DestinoFinal", &F::DestinoFinal},
      {"Posicion", [](const F& f) { return engine::FieldText(f.transform().Position()); }},
      {"Rotacion", [](const F& f) { return engine::FieldText(f.transform().LocalRotation()); }},
  };
  return &table;
}

glm::quat ficha::Nlerp(const glm::quat& from, const glm::quat& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  glm::quat target = to;
  if (Dot(from, to) < 0.0f) target = glm::quat(-to.w, -to.x, -to.y, -to.z);
  glm::quat q(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t,
              from.z + (target.z - from.z) * t);
  const float length = std::sqrt(Dot(q, q));
  if (length <= 0.0f) return from;
  return glm::quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

// The face lies under a tile that is face down: it is drawn only while it can be seen.
void ficha::MuestraCara(bool visible) const {
  if (engine::Transform* plane = transform().FindChild("Plane")) {
    if (auto* r = plane->gameObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(visible);
  }
}

void ficha::Start() {
  MuestraCara(false);
  transform().Rotate(glm::vec3(0.0f, 180.0f, 180.0f));
  inic = transform().LocalRotation();
  Posini = transform().Position();
  Girado = Girando = Bloqueada = Final = false;
}

void ficha::Gira() {
  if (Bloqueada) return;
  if (Girado) {
    Girando = true;
    Girado = false;
    return;
  }
  Posgiro = glm::quat(0.0f, 0.0f, 180.0f, 0.0f);  // (w, x, y, z): x 0, y 180, z 0, w 0
  glm::vec3 p = transform().Position();
  p.y = kAlturaGirada;
  transform().SetPosition(p);
  Girando = true;
  Girado = true;
  MuestraCara(true);
}

void ficha::Bloquea() { Bloqueada = true; }

void ficha::Finaliza() {
  MuestraCara(true);
  VelEscape = random().Range(0.5f, 3.0f);
  const int a = random().Range(-8, 8);
  const int b = random().Range(-5, 5);
  DestinoFinal = {static_cast<float>(a), 11.0f, static_cast<float>(b)};
  Final = true;
}

void ficha::Update() {
  const float dt = time().DeltaTime();
  engine::Transform& t = transform();
  if (Final) {
    const glm::vec3 p = t.Position();
    t.SetPosition(p + (DestinoFinal - p) * std::clamp(VelEscape * dt, 0.0f, 1.0f));
    t.Rotate(glm::vec3(0.0f, 0.0f, 1.0f), dt * 50.0f);
    return;
  }
  if (Girado) {
    const glm::vec3 p = t.Position();
    t.SetPosition(p + (Posini - p) * std::clamp(dt * 10.0f, 0.0f, 1.0f));
    t.SetLocalRotation(Nlerp(t.LocalRotation(), Posgiro, dt * 0.1f));
    if (Girando) return;
    Mece(dt);
    return;
  }
  if (Girando) {
    const glm::quat q = Nlerp(t.LocalRotation(), inic, dt * 8.0f);
    t.SetLocalRotation(q);
    if (std::abs(Dot(q, inic)) <= kDotIgual) return;
    Girando = false;
    MuestraCara(false);
  }
  Mece(dt);
}

void ficha::Mece(float dt) {
  glm::quat q = transform().LocalRotation();
  const float d = dt * kMece;
  if (sentido) {
    q.x -= d;
    transform().SetLocalRotation(q);  // normalised by the transform
    if (q.x < inic.x - kMeceMax) sentido = false;
  } else {
    q.x += d;
    transform().SetLocalRotation(q);  // normalised by the transform
    if (q.x > inic.x + kMeceMax) sentido = true;
  }
}
