#include "selection/animabixo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/AdnComun.h"
#include "core/ClavesGuardadas.h"
#include "core/GameSettings.h"
#include "core/Monedero.h"
#include "core/Necesidades.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/NameText.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "hub/SaludoCriatura.h"
#include "scenes/Rooms.h"

namespace {

using adn::Elige;
using adn::NombreDe;
using adn::Nombres;
using adn::SegundosEnteros;


constexpr float kZNavega = 2.0f;  // a browse pushes the candidate back to this depth
constexpr float kZRegenera = 10.0f;  // a new batch pushes it further
constexpr float kVelocidadVuelo = 22.0f;  // units per second along its own up axis
constexpr float kFactorVuelta = 3.0f;  // per second, sliding back to the start position
constexpr std::int32_t kMonedasEspeciales = 160000;




}  // namespace

// ---------------------------------------------------------------------------------------
// Tables

const engine::MessageTableBase* animabixo::Messages() const {
  static const engine::MessageTable<animabixo> table{
      {"Adelante", &animabixo::Adelante},     {"Atras", &animabixo::Atras},
      {"Regenera", &animabixo::Regenera},     {"Salir", &animabixo::Salir},
      {"Despegar", &animabixo::Despegar},     {"Aterriza", &animabixo::Aterriza},
      {"GrabaYSale", &animabixo::GrabaYSale},
      {"AsignaClases", &animabixo::AsignaClases}, {"FijaAdn", &animabixo::FijaAdn},
  };
  return &table;
}

const engine::FieldTableBase* animabixo::Fields() const {
  using A = animabixo;
  // A field of the record on screen, or "null" when there is none.
  auto gen = [](auto campo) {
    return [campo](const A& a) -> std::string {
      if (a.Bixoactual < 0 || static_cast<std::size_t>(a.Bixoactual) >= a.ADN.size()) return "null";
      return campo(a.ADN[static_cast<std::size_t>(a.Bixoactual)]);
    };
  };
  static const engine::FieldTable<A> table{
      {"EscalaAct", &A::EscalaAct},
      {"PosInicial", &A::PosInicial},
      {"Cabeza", &A::Cabeza},
      {"Info", [](const A& a) { return a.Info ? a.Info->text : std::string("null"); }},
      {"Bixoactual", &A::Bixoactual},
      {"NumBixos", &A::NumBixos},
      {"Beep", [](const A& a) { return NombreDe(a.Beep); }},
      {"Aspectos", [](const A& a) { return Nombres(a.Aspectos); }},
      {"Pieles", [](const A& a) { return Nombres(a.Pieles); }},
      {"txOjos", [](const A& a) { return Nombres(a.txOjos); }},
      {"matOjos", [](const A& a) { return NombreDe(a.matOjos); }},
      {"Meshgato", [](const A& a) { return a.Meshgato ? a.Meshgato->gameObject().Name() : std::string("null"); }},
      {"anim", [](const A& a) { return a.anim ? a.anim->CurrentState() : std::string("null"); }},
      {"Loading", [](const A& a) { return NombreDe(a.Loading); }},
      {"Despega", &A::Despega},
      {"ADN", [](const A& a) { return std::to_string(a.ADN.size()); }},
      {"AdnOrig", [](const A& a) { return ColorText(a.AdnOrig.ColorOjo) + " " + ColorText(a.AdnOrig.ColorPiel); }},
      // The record on screen.
      {"ADN.ColorOjo", gen([](const MiAdn& r) { return ColorText(r.ColorOjo); })},
      {"ADN.ColorPiel", gen([](const MiAdn& r) { return ColorText(r.ColorPiel); })},
      {"ADN.SepOjos", gen([](const MiAdn& r) { return std::to_string(r.SepOjos); })},
      {"ADN.TamOjo", gen([](const MiAdn& r) { return std::to_string(r.TamOjo); })},
      {"ADN.Aspecto", gen([](const MiAdn& r) { return std::to_string(r.Aspecto); })},
      {"ADN.Forma", gen([](const MiAdn& r) { return std::to_string(r.Forma); })},
      {"ADN.Piel", gen([](const MiAdn& r) { return std::to_string(r.Piel); })},
      {"ADN.Boca", gen([](const MiAdn& r) { return std::to_string(r.Boca); })},
      // What the record put on the model.
      {"Meshgato.mesh", [](const A& a) { return a.Meshgato ? NombreDe(a.Meshgato->mesh) : std::string("null"); }},
      {"Meshgato.texture",
       [](const A& a) {
         const engine::Material* m = a.Meshgato ? a.Meshgato->material() : nullptr;
         return m ? NombreDe(m->mainTexture) : std::string("null");
       }},
      {"Meshgato.color",
       [](const A& a) {
         const engine::Material* m = a.Meshgato ? a.Meshgato->material() : nullptr;
         return m ? engine::FieldText(m->color) : std::string("null");
       }},
      {"matOjos.texture",
       [](const A& a) { return a.matOjos ? NombreDe(a.matOjos->mainTexture) : std::string("null"); }},
      {"Sentado", [](const A& a) { return engine::FieldText(a.anim && a.anim->GetBool("Sentado")); }},
      {"Loading.active", [](const A& a) { return engine::FieldText(a.Loading && a.Loading->ActiveSelf()); }},
      {"Posicion", [](const A& a) { return engine::FieldText(a.transform().Position()); }},
      {"Rotacion", [](const A& a) { return engine::FieldText(a.transform().LocalRotation()); }},
      {"Escala", [](const A& a) { return engine::FieldText(a.transform().LocalScale()); }},
  };
  return &table;
}

// ---------------------------------------------------------------------------------------
// Start

void animabixo::Start() {
  PosInicial = transform().Position();
  if (NumBixos < 1) {
    // An empty batch would leave nothing to show, browse or adopt.
    log().Error("animabixo: NumBixos " + std::to_string(NumBixos) + " leaves no candidate; 1 is used");
    NumBixos = 1;
  }
  ADN.assign(static_cast<std::size_t>(NumBixos), MiAdn{});
  EscalaAct = transform().LocalScale();
  Cabeza = Modelo().LocalRotation();
  Bixoactual = 0;
  for (int n = 0; n < NumBixos; ++n) {
    ADN[static_cast<std::size_t>(n)] = MiAdn{};
    AsignaClases(n);
  }
  ADN[0] = AdnOrig;
  if (anim) anim->SetBool("Sentado", true);
  FijaAdn(0);
}

// ---------------------------------------------------------------------------------------
// The batch

void animabixo::AsignaClases(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= ADN.size()) {
    log().Error("AsignaClases: there is no genome record " + std::to_string(n));
    return;
  }
  MiAdn& r = ADN[static_cast<std::size_t>(n)];
  // Each value is drawn in its own statement: the order of the draws is the record's.
  const float ojoR = random().Range(0.1f, 1.0f);
  const float ojoG = random().Range(0.1f, 1.0f);
  const float ojoB = random().Range(0.1f, 1.0f);
  r.ColorOjo = {ojoR, ojoG, ojoB, 1.0f};
  const float pielR = random().Range(0.1f, 1.0f);
  const float pielG = random().Range(0.1f, 1.0f);
  const float pielB = random().Range(0.1f, 1.0f);
  r.ColorPiel = {pielR, pielG, pielB, 1.0f};
  r.SepOjos = random().Range(0, 3);
  r.TamOjo = random().Range(85, 115);
  r.Aspecto = random().Range(85, 115);
  r.Forma = random().Range(0, 3);
  r.Piel = random().Range(0, 5);
  r.Boca = random().Range(0, 4);
}

void animabixo::FijaAdn(int c) {
  if (c < 0 || static_cast<std::size_t>(c) >= ADN.size()) {
    log().Error("FijaAdn: there is no genome record " + std::to_string(c));
    return;
  }
  const MiAdn& r = ADN[static_cast<std::size_t>(c)];
  // Counted from 1 for the player: the first of a batch of 100 reads "1 / 100".
  if (Info) Info->text = std::to_string(c + 1) + " / " + std::to_string(NumBixos);
  transform().SetLocalScale(EscalaAct);
  log().Trace("bixo n: " + std::to_string(r.Forma));
  // The width comes from the start scale every time; EscalaAct is left as it is.
  adn::MuestraAdn(r, {Aspectos, Pieles, txOjos, matOjos.get(), Meshgato}, transform(), EscalaAct, log());
  if (anim) anim->CrossFade("A_Salta", 0.2f);
}

void animabixo::Adelante() {
  glm::vec3 p = transform().Position();
  p.z = kZNavega;
  transform().SetPosition(p);
  Suena();
  if (++Bixoactual >= NumBixos) Bixoactual = 0;
  FijaAdn(Bixoactual);
}

void animabixo::Atras() {
  glm::vec3 p = transform().Position();
  p.z = kZNavega;
  transform().SetPosition(p);
  Suena();
  if (--Bixoactual < 0) Bixoactual = NumBixos - 1;
  FijaAdn(Bixoactual);
}

void animabixo::Regenera() {
  Bixoactual = 0;
  Suena();
  glm::vec3 p = transform().Position();
  p.z = kZRegenera;
  transform().SetPosition(p);
  // The batch keeps NumBixos records even if the scene changed the size since the start.
  ADN.resize(static_cast<std::size_t>(std::max(NumBixos, 1)));
  for (int n = 0; n < NumBixos; ++n) AsignaClases(n);
  ADN[0] = AdnOrig;
  FijaAdn(0);
}

void animabixo::Salir() { LoadScene(scenes::RoomNamed("Intro").scene); }

void animabixo::Despegar() { Despega = true; }

void animabixo::Aterriza() { Despega = false; }

// ---------------------------------------------------------------------------------------
// Adoption

void animabixo::GrabaYSale(std::string Nombre) {
  if (Bixoactual < 0 || static_cast<std::size_t>(Bixoactual) >= ADN.size()) {
    log().Error("GrabaYSale: there is no candidate " + std::to_string(Bixoactual) + " to adopt");
    return;
  }
  const MiAdn& r = ADN[static_cast<std::size_t>(Bixoactual)];
  engine::PrefStore& store = prefs();

  const std::string piel = ColorText(r.ColorPiel);
  store.SetString(claves::ColorOjo, ColorText(r.ColorOjo));
  store.SetString(claves::ColorPiel, piel);
  store.SetFloat(claves::ColorPielr, r.ColorPiel.r);
  store.SetFloat(claves::ColorPielg, r.ColorPiel.g);
  store.SetFloat(claves::ColorPielb, r.ColorPiel.b);
  store.SetFloat(claves::ColorPiela, r.ColorPiel.a);
  log().Trace("ColorPiel: " + piel);
  store.SetInt(claves::SepOjos, r.SepOjos);
  store.SetInt(claves::TamOjos, r.TamOjo);
  store.SetInt(claves::Aspecto, r.Aspecto);
  store.SetInt(claves::Forma, r.Forma);
  store.SetInt(claves::Piel, r.Piel);
  store.SetInt(claves::Boca, r.Boca);

  // Control and direction-override characters go; a name of nothing visible is no name.
  Nombre = engine::CleanName(Nombre);
  log().Trace("El nombre: " + Nombre);
  store.SetString(claves::Nombre, Nombre);

  // An empty setting switches the bonus off; otherwise every unnamed creature would get it.
  const std::string& especial = engine().settings().Get(ajustes::kSpecialCreatureName);
  if (!especial.empty() && Nombre == especial) {
    Monedero(store, log()).Pon(kMonedasEspeciales);
    store.SetInt(claves::MuestraPubli, 0);
  }

  // A new pet starts from its own needs, not from what the one before it left.
  Necesidades(store, log()).Nuevas();

  const std::int32_t nacimiento = SegundosEnteros(engine().NowUtc(), log());
  store.SetInt(claves::Nacimiento, nacimiento);
  log().Trace("Nacimiento: " + std::to_string(nacimiento));

  store.Save();
  log().Trace(std::to_string(store.GetInt(claves::Aspecto)));

  // The main room greets its new pet the first time it opens.
  SaludoCriatura::Pendiente = true;
  if (Loading) Loading->SetActive(true);
  LoadScene(scenes::RoomNamed("principal").scene);
}

// ---------------------------------------------------------------------------------------
// Every frame

void animabixo::Update() {
  if (input().KeyUp(engine::Key::Escape)) Salir();

  const float dt = time().DeltaTime();
  if (Despega) {
    transform().Translate({0.0f, kVelocidadVuelo * dt, 0.0f});
    return;
  }

  const glm::vec3 p = transform().Position();
  // Pushed back by a new batch, or risen by a flight that was called off: it slides home.
  if (p.z > PosInicial.z || p.y > PosInicial.y) {
    // A long frame must not carry the candidate past its place.
    transform().SetPosition(glm::mix(p, PosInicial, std::clamp(kFactorVuelta * dt, 0.0f, 1.0f)));
  }

  // A press on the naming panel or a browse button is the UI's: the candidate does not turn.
  if (input().PointerOverUi()) return;
  if (input().PointerHeld()) MiraPuntero();
  if (input().PointerUp()) {
    Modelo().SetLocalRotation(Cabeza);
  }
}

void animabixo::MiraPuntero() {
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const glm::vec2 puntero = input().PointerPosition();
  const int ancho = input().ScreenWidth() / 2;
  const int alto = input().ScreenHeight() / 2;
  const glm::vec3 punto((static_cast<float>(ancho) - puntero.x) / 10.0f, (static_cast<float>(alto) - puntero.y) / 10.0f,
                        camera->transform().Position().z / 10.0f);
  Modelo().LookAt(-camera->WorldToViewportPoint(punto));
}

// ---------------------------------------------------------------------------------------
// Helpers

engine::Transform& animabixo::Modelo() const {
  // The head that turns is the scene's "Gatito"; a candidate on another object turns itself.
  engine::GameObject* gatito = Find("Gatito");
  return gatito ? gatito->transform() : transform();
}

void animabixo::Suena() const {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(Beep);
}
