#include "minigames/animabixojuego.h"

#include <cmath>

#include "core/AdnComun.h"
#include "core/ClavesGuardadas.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"

namespace {

constexpr float kVelocidadVuelo = 22.0f;  // units per second along its own up
constexpr float kRespiro = 0.1f;  // scale y per second
constexpr float kRespiroMin = 3.98f;  // the band assumes a scene scale y of about 4
constexpr float kRespiroMax = 4.025f;
constexpr float kGiroAleta = 70.0f;  // degrees per second
constexpr float kAletaArriba = 330.0f;  // a swing ends past this x angle

// A stored colour component; a value that is not finite would poison the material.
float Componente(const engine::PrefStore& prefs, std::string_view clave) {
  const float v = prefs.GetFloat(clave);
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

const engine::MessageTableBase* animabixojuego::Messages() const {
  static const engine::MessageTable<animabixojuego> table{
      {"AletaUp", &animabixojuego::AletaUp}, {"AletaDn", &animabixojuego::AletaDn},
      {"Despegar", &animabixojuego::Despegar}, {"FijaAdn", &animabixojuego::FijaAdn},
      {"LeeAdn", &animabixojuego::LeeAdn}};
  return &table;
}

const engine::FieldTableBase* animabixojuego::Fields() const {
  using A = animabixojuego;
  auto parte = [](std::string_view nombre, auto leer) {
    return [nombre, leer](const A& a) -> std::string {
      const engine::Transform* t = a.Parte(nombre);
      return t ? leer(*t) : std::string("null");
    };
  };
  auto escala = [](const engine::Transform& t) { return engine::FieldText(t.LocalScale()); };
  auto posicion = [](const engine::Transform& t) { return engine::FieldText(t.LocalPosition()); };
  auto color = [](const engine::Transform& t) {
    const auto* r = t.gameObject().GetComponent<engine::MeshRenderer>();
    return r && r->material() ? engine::FieldText(r->material()->color) : std::string("null");
  };
  static const engine::FieldTable<A> table{
      {"EscalaAct", &A::EscalaAct},
      {"EscalaActOjo", &A::EscalaActOjo},
      {"EscalaActBoca", &A::EscalaActBoca},
      {"PosOjoDer", &A::PosOjoDer},
      {"PosOjoIzq", &A::PosOjoIzq},
      {"InvEscala", &A::InvEscala},
      {"InvAleta", &A::InvAleta},
      {"TCerrado", &A::TCerrado},
      {"Despega", &A::Despega},
      {"ADN.Forma", [](const A& a) { return a.ADN.empty() ? std::string("null") : std::to_string(a.ADN[0].Forma); }},
      {"ADN.SepOjos", [](const A& a) { return a.ADN.empty() ? std::string("null") : std::to_string(a.ADN[0].SepOjos); }},
      {"ADN.TamOjo", [](const A& a) { return a.ADN.empty() ? std::string("null") : std::to_string(a.ADN[0].TamOjo); }},
      {"ADN.Aspecto", [](const A& a) { return a.ADN.empty() ? std::string("null") : std::to_string(a.ADN[0].Aspecto); }},
      {"Escala", [](const A& a) { return engine::FieldText(a.transform().LocalScale()); }},
      {"Posicion", [](const A& a) { return engine::FieldText(a.transform().Position()); }},
      {"Cerrados", [](const A& a) { return engine::FieldText(a.ParpadoDer && a.ParpadoDer->ActiveSelf()); }},
      {"OjoDer.escala", parte("OjoDer", escala)},
      {"OjoDer.posicion", parte("OjoDer", posicion)},
      {"OjoIzq.posicion", parte("OjoIzq", posicion)},
      {"Boca.escala", parte("Boca", escala)},
      {"OjoDer.color", parte("OjoDer", color)},
      {"AletaDer.color", parte("AletaDer", color)},
      {"Piel",
       [](const A& a) {
         const engine::Material* m = a.MatPiel ? a.MatPiel->material() : nullptr;
         return m && m->mainTexture ? m->mainTexture->name : std::string("null");
       }},
      {"Cuerpo", [](const A& a) { return a.MatPiel && a.MatPiel->mesh ? a.MatPiel->mesh->name : std::string("null"); }},
  };
  return &table;
}

engine::Transform* animabixojuego::Parte(std::string_view nombre) const {
  engine::GameObject* o = engine().FindIncludingInactive(nombre);
  return o ? &o->transform() : nullptr;
}

// ---------------------------------------------------------------------------------------
// Start

void animabixojuego::Start() {
  EscalaAct = transform().LocalScale();
  if (engine::Transform* ojo = Parte("OjoDer")) {
    EscalaActOjo = ojo->LocalScale();
    Ojo1 = ojo->LocalRotation();
    PosOjoDer = ojo->LocalPosition();
  }
  if (engine::Transform* boca = Parte("Boca")) EscalaActBoca = boca->LocalScale();
  if (engine::Transform* ojo = Parte("OjoIzq")) {
    PosOjoIzq = ojo->LocalPosition();
    Ojo2 = ojo->LocalRotation();
  }
  if (engine::Transform* aleta = Parte("AletaDer")) Aleta1 = aleta->LocalRotation();
  if (engine::Transform* aleta = Parte("AletaIzq")) Aleta2 = aleta->LocalRotation();
  ADN.assign(1, MiAdn{});
  LeeAdn();
  FijaAdn(0);
}

void animabixojuego::LeeAdn() {
  if (ADN.empty()) ADN.resize(1);
  MiAdn& r = ADN[0];
  const engine::PrefStore& store = prefs();
  // The minigames are reached once a creature is stored; without one the avatar is the plain
  // new creature rather than a body of no width in a clear black skin.
  if (!store.HasKey(claves::ColorOjo)) {
    r = MiAdn{};
    log().Write("ADN: no creature stored; showing the default one");
    return;
  }
  r.ColorOjo = ParseColor(store.GetString(claves::ColorOjo));
  r.ColorPiel = {Componente(store, claves::ColorPielr), Componente(store, claves::ColorPielg),
                 Componente(store, claves::ColorPielb), Componente(store, claves::ColorPiela)};
  log().Trace("Color Piel: " + store.GetString(claves::ColorPiel));
  r.SepOjos = store.GetInt(claves::SepOjos);
  r.TamOjo = store.GetInt(claves::TamOjos);
  r.Aspecto = store.GetInt(claves::Aspecto);
  r.Forma = store.GetInt(claves::Forma);
  r.Piel = store.GetInt(claves::Piel);
  r.Boca = store.GetInt(claves::Boca);
  log().Trace("SEPOJOS: " + std::to_string(r.SepOjos));
}

void animabixojuego::Tine(std::string_view nombre, const engine::Color& color) const {
  if (engine::Transform* t = Parte(nombre)) {
    if (auto* r = t->gameObject().GetComponent<engine::MeshRenderer>(); r && r->material()) r->material()->color = color;
  }
}

void animabixojuego::FijaAdn(int c) {
  if (c < 0 || static_cast<std::size_t>(c) >= ADN.size()) {
    log().Error("FijaAdn: there is no genome record " + std::to_string(c));
    return;
  }
  const MiAdn& r = ADN[static_cast<std::size_t>(c)];
  log().Trace("Aspecto num: " + std::to_string(r.Forma));
  // The body, skin, colour, eye texture and width are dressed as on the room creature.
  adn::MuestraAdn(r, {Aspectos, Pieles, txOjos, matOjos.get(), MatPiel}, transform(), EscalaAct, log());

  for (engine::GameObject* parpado : {ParpadoDer, ParpadoIzq}) {
    if (!parpado) continue;
    if (auto* lid = parpado->GetComponent<engine::MeshRenderer>(); lid && lid->material()) lid->material()->color = r.ColorPiel;
  }
  if (engine::Transform* boca = Parte("Boca")) {
    if (auto* renderer = boca->gameObject().GetComponent<engine::MeshRenderer>(); renderer && renderer->material()) {
      if (auto mouth = adn::Elige(Bocas, r.Boca, "Boca", "mouth textures", log())) renderer->material()->mainTexture = mouth;
    }
    boca->SetLocalScale(EscalaActBoca);
  }
  if (MatOjoDer && MatOjoDer->material()) MatOjoDer->material()->color = r.ColorOjo;
  if (MatOjoIzq && MatOjoIzq->material() && MatOjoDer && MatOjoDer->material()) {
    MatOjoIzq->material()->color = MatOjoDer->material()->color;
  }
  for (std::string_view parte : {"AletaDer", "AletaIzq", "PieDer", "PieIzq"}) Tine(parte, r.ColorPiel);

  float h = 1.0f;
  if (engine::Transform* ojo = Parte("OjoDer")) {
    ojo->SetLocalPosition(PosOjoDer);
    ojo->SetLocalScale(EscalaActOjo);
    glm::vec3 p = ojo->LocalPosition();
    p.x += static_cast<float>(r.SepOjos) / 1000.0f;
    ojo->SetLocalPosition(p);
    h = static_cast<float>(r.TamOjo) / 100.0f * ojo->LocalScale().x;
    log().Trace(engine::ToText(h));
    ojo->SetLocalScale(glm::vec3(h));
  }
  if (engine::Transform* ojo = Parte("OjoIzq")) {
    ojo->SetLocalPosition(PosOjoIzq);
    ojo->SetLocalScale(EscalaActOjo);
    glm::vec3 p = ojo->LocalPosition();
    p.x -= static_cast<float>(r.SepOjos) / 1000.0f;
    ojo->SetLocalPosition(p);
    ojo->SetLocalScale(glm::vec3(h));
  }
  // MuestraAdn has set the width from the start scale; the skin's offset follows it.
  const float a = transform().LocalScale().x;
  if (MatPiel && MatPiel->material()) MatPiel->material()->mainTextureOffset = {0.0f, a / 200.0f - 0.02f};
  if (engine::Transform* boca = Parte("Boca")) {
    glm::vec3 s = boca->LocalScale();
    s.x = static_cast<float>(r.TamOjo) / 100.0f * s.x * 1.1f;
    boca->SetLocalScale(s);
  }
}

// ---------------------------------------------------------------------------------------
// Every frame

void animabixojuego::Update() {
  const float t = time().DeltaTime();
  if (Despega) {
    transform().Translate(glm::vec3(0.0f, kVelocidadVuelo * t, 0.0f));
    return;
  }
  Respira();
  if (!InvAleta) AbreAleta();
  const long segundos = static_cast<long>(time().TimeSinceSceneLoad());
  if (InvAleta && segundos % 10 == 0) InvAleta = false;
  if (segundos % 5 == 0 && TCerrado == 0.0f) {
    TCerrado = static_cast<float>(time().RealTime());
    CierraOjos();
  }
  if (TCerrado > 0.0f) {
    const double desde = time().RealTime() - static_cast<double>(TCerrado);
    if (desde > 0.1 && ParpadoDer && ParpadoDer->ActiveSelf()) AbreOjos();
    if (desde > 4.0) TCerrado = 0.0f;
  }
  if (input().PointerHeld()) MiraDedo();
  if (input().PointerUp()) {
    if (engine::Transform* ojo = Parte("OjoDer")) ojo->SetLocalRotation(Ojo1);
    if (engine::Transform* ojo = Parte("OjoIzq")) ojo->SetLocalRotation(Ojo2);
  }
}

void animabixojuego::Respira() {
  const float t = time().DeltaTime();
  glm::vec3 s = transform().LocalScale();
  if (InvEscala) {
    s.y -= kRespiro * t;
    if (s.y < kRespiroMin) InvEscala = false;
  } else {
    s.y += kRespiro * t;
    if (s.y > kRespiroMax) InvEscala = true;
  }
  transform().SetLocalScale(s);
}

void animabixojuego::AbreAleta() {
  const float t = time().DeltaTime();
  engine::Transform* der = Parte("AletaDer");
  engine::Transform* izq = Parte("AletaIzq");
  if (der) der->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), kGiroAleta * t);
  if (izq) izq->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -kGiroAleta * t);
  if (der && engine::WrapDegrees(der->LocalEulerAngles().x) > kAletaArriba) {
    der->SetLocalRotation(Aleta1);
    if (izq) izq->SetLocalRotation(Aleta2);
    InvAleta = true;
  }
}

void animabixojuego::CierraOjos() {
  if (ParpadoDer) ParpadoDer->SetActive(true);
  if (ParpadoIzq) ParpadoIzq->SetActive(true);
}

void animabixojuego::AbreOjos() {
  if (ParpadoDer) ParpadoDer->SetActive(false);
  if (ParpadoIzq) ParpadoIzq->SetActive(false);
}

void animabixojuego::AletaUp() {
  engine::Transform* der = Parte("AletaDer");
  if (!der || engine::WrapDegrees(der->LocalEulerAngles().x) > 329.0f) return;
  der->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), 300.0f);
  if (engine::Transform* izq = Parte("AletaIzq")) izq->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -300.0f);
}

void animabixojuego::AletaDn() {
  if (engine::Transform* der = Parte("AletaDer")) der->SetLocalRotation(Aleta1);
  if (engine::Transform* izq = Parte("AletaIzq")) izq->SetLocalRotation(Aleta2);
}

void animabixojuego::Despegar() { Despega = true; }

void animabixojuego::MiraDedo() {
  const engine::Camera* camera = engine().MainCamera();
  engine::Transform* der = Parte("OjoDer");
  if (!camera || !der) return;
  const glm::vec2 p = input().PointerPosition();
  const float profundidad = (der->Position().x - camera->transform().Position().x) * 10.0f;
  const glm::vec3 punto = camera->ScreenToWorldPoint({static_cast<float>(input().ScreenWidth()) - p.x,
                                                      static_cast<float>(input().ScreenHeight()) - p.y, profundidad});
  der->LookAt(punto);
  if (engine::Transform* izq = Parte("OjoIzq")) izq->LookAt(punto);
}
