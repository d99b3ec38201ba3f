/*
 * Runs a hint card through its steps. Start reads the seen mark, Update chooses the step and
 * writes its words, and OnGUI draws the pulsing ring at the step's point. Finishing the steps and
 * the Cierra message both end in Termina, which sets Vista and stores the mark; Vista then stops
 * the other methods early. Clave and Pasos must be filled in before Start runs.
 */
#include "core/PistaUnaVez.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {
constexpr int kVista = 1;          // the stored value of a hint seen
constexpr float kLatido = 5.0f;    // the ring's pulse, radians per second
constexpr float kAmplitud = 0.08f;  // how much it grows and shrinks
}  // namespace

const engine::MessageTableBase* PistaUnaVez::Messages() const {
  static const engine::MessageTable<PistaUnaVez> table{{"Cierra", &PistaUnaVez::Cierra}};
  return &table;
}

const engine::FieldTableBase* PistaUnaVez::Fields() const {
  using T = PistaUnaVez;
  static const engine::FieldTable<T> table{
      {"Vista", &T::Vista},
      {"Paso", &T::PasoActual},
      {"Texto", [](const T& t) { return t.Texto ? t.Texto->text : std::string(); }},
      {"Tarjeta.active", [](const T& t) { return engine::FieldText(t.Tarjeta != nullptr && t.Tarjeta->ActiveSelf()); }}};
  return &table;
}

std::optional<glm::vec2> PistaUnaVez::EnPantalla(const engine::GameObject& objeto) {
  if (const auto* rect = objeto.GetComponent<engine::RectTransform>()) return rect->Rect().Center();
  const engine::Camera* camera = objeto.engine().MainCamera();
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(objeto.transform().Position());
  // A point behind the camera can still yield an x and y, so the depth decides whether they are
  // usable.
  if (p.z <= 0.0f) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

int PistaUnaVez::Actual() const {
  // Counted from the first step on every call, so an earlier step that stops being done is shown
  // again. A step without hecho never counts as done and stays until the card is closed.
  int i = 0;
  for (const Paso& paso : Pasos) {
    if (!paso.hecho || !paso.hecho()) return i;
    ++i;
  }
  return i;
}

void PistaUnaVez::Start() {
  Vista = prefs().GetInt(Clave, 0) == kVista;
  if (Tarjeta) Tarjeta->SetActive(!Vista);
  if (!Vista) log().Trace("Pista: " + Clave);
  // Gives the card its words at once; a hint with no steps, or with all of them already done,
  // closes here.
  Update();
}

void PistaUnaVez::Update() {
  if (Vista) return;
  PasoActual = Actual();
  if (PasoActual >= static_cast<int>(Pasos.size())) {
    Termina("hecha");
    return;
  }
  if (Texto) Texto->text = Pasos[static_cast<std::size_t>(PasoActual)].texto;
}

void PistaUnaVez::OnGUI() {
  if (Vista || !Aro || PasoActual >= static_cast<int>(Pasos.size())) return;
  // A card something else covers (a pause menu, the dimmer of a room being left) rings nothing.
  if (Tarjeta && !Tarjeta->ActiveInHierarchy()) return;
  const Paso& paso = Pasos[static_cast<std::size_t>(PasoActual)];
  if (!paso.senala) return;
  const std::optional<glm::vec2> punto = paso.senala();
  if (!punto) return;
  const float t = static_cast<float>(time().RealTime());
  // At scale 1 a ring of 220 swings between 202.4 and 237.6 pixels.
  const float lado = paso.aro * engine().uiLayout().scale * (1.0f + kAmplitud * std::sin(t * kLatido));
  const float alto = static_cast<float>(input().ScreenHeight());
  // The point counts up from the bottom and the rectangle down from the top, hence the flip:
  // height 1000, y 300 and side 220 put the top edge at 590.
  engine().gui().DrawTexture({punto->x - lado / 2.0f, alto - punto->y - lado / 2.0f, lado, lado}, Aro);
}

void PistaUnaVez::Cierra() {
  if (!Vista) Termina("cerrada");
}

void PistaUnaVez::Termina(std::string_view como) {
  Vista = true;
  if (Tarjeta) Tarjeta->SetActive(false);
  prefs().SetInt(Clave, kVista);
  prefs().Save();
  log().Trace("Pista " + std::string(como) + ": " + Clave);
}
