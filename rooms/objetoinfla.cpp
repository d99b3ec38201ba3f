#include "rooms/objetoinfla.h"

#include <cmath>
#include <functional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "rooms/interfacecocina.h"

namespace {

constexpr std::string_view kCriatura = "criaturacocina";
constexpr std::string_view kInterface = "Interface";
constexpr float kDistanciaRayo = 50.0f;
constexpr float kVelocidadInfla = 1.5f;
constexpr float kAmplitud = 0.5f;
// The flight, along the item's own axes, in units per second: up and towards the mouth, then
// faster once past it.
constexpr glm::vec3 kPrimerTramo{0.0f, 2.0f, -5.0f};
constexpr glm::vec3 kSegundoTramo{0.0f, 2.0f, -10.0f};
constexpr float kBoca = 2.0f;   // world z where the creature chews
constexpr float kFinal = 6.0f;  // world z where the food is back on the tray

engine::GameObject* PrimerCanvas(engine::GameObject& o) {
  if (o.GetComponent<engine::RectTransform>()) return &o;
  for (engine::Transform* child : o.transform().Children()) {
    if (engine::GameObject* found = PrimerCanvas(child->gameObject())) return found;
  }
  return nullptr;
}

void Piezas(engine::GameObject& o, std::vector<engine::MeshRenderer*>& out) {
  if (o.GetComponent<engine::RectTransform>()) return;
  for (engine::MeshRenderer* r : o.GetComponents<engine::MeshRenderer>()) out.push_back(r);
  for (engine::Transform* child : o.transform().Children()) Piezas(child->gameObject(), out);
}

}  // namespace

const engine::MessageTableBase* objetoinfla::Messages() const {
  using T = objetoinfla;
  static const engine::MessageTable<T> table{{"beepNoHambre", &T::beepNoHambre},
                                             {"Infla", &T::Infla},
                                             {"Detecta", &T::Detecta},
                                             {"Inventario", &T::Inventario}};
  return &table;
}

const engine::FieldTableBase* objetoinfla::Fields() const {
  using T = objetoinfla;
  static const engine::FieldTable<T> table{
      {"InvEscala", &T::InvEscala},
      {"Origen", &T::Origen},
      {"Info", [](const T& t) { return t.Info ? t.Info->text : std::string("null"); }},
      {"Mueve", &T::Mueve},
      {"Posini", &T::Posini},
      {"Nombre", &T::Nombre},
      {"Stock", &T::Stock},
      {"Escala", [](const T& t) { return engine::FieldText(t.transform().LocalScale()); }},
      {"Posicion", [](const T& t) { return engine::FieldText(t.transform().Position()); }},
      {"EnMedio", [](const T& t) { return engine::FieldText(t.EnMedio()); }},
      {"Canvas.active", [](const T& t) {
         const engine::GameObject* c = t.Canvas();
         return engine::FieldText(c != nullptr && c->ActiveSelf());
       }}};
  return &table;
}

void objetoinfla::Start() {
  Origen = transform().LocalScale();
  Posini = transform().LocalPosition();
  Mueve = 0;
  Nombre = gameObject().Name();
  piezas_.clear();
  Piezas(gameObject(), piezas_);
  if (prefs().HasKey(Nombre)) {
    Stock = prefs().GetInt(Nombre);
  } else {
    // A first visit finds one free unit of every food.
    Stock = 1;
    prefs().SetInt(Nombre, 1);
  }
  if (Stock < 0) Stock = 0;
  MuestraStock();
}

void objetoinfla::Update() {
  const double segundos = std::floor(time().TimeSinceSceneLoad());
  // Every other second from the sixth on, so a purchase shows on the tray within two.
  if (std::fmod(segundos, 2.0) == 0.0 && segundos > 5.0 && prefs().HasKey(Nombre)) {
    Stock = prefs().GetInt(Nombre);
    MuestraStock();
  }

  const engine::Input& in = input();
  if (EnMedio()) {
    if (Stock >= 1) Infla();
    // A press on the kitchen's buttons is theirs, not a tap on the food behind them; and a
    // food already on its way to the mouth is one tap, one food, however often it is tapped.
    if (!in.PointerOverUi() && Mueve == 0) {
      if (in.PointerDown()) {
        log().Trace("Comida=sss==" + std::to_string(interfacecocina::Comida));
        if (interfacecocina::Comida <= 99) SendMessageTo(kCriatura, "AbreBocaCome");
      }
      if (in.PointerUp()) Detecta();
    }
  } else {
    transform().SetLocalScale(Origen);
  }
  Vuela(time().DeltaTime());
}

bool objetoinfla::EnMedio() const {
  const float x = transform().Position().x;
  return x > -kMitad && x < kMitad;
}

void objetoinfla::Infla() {
  const float d = time().DeltaTime() * kVelocidadInfla;
  glm::vec3 s = transform().LocalScale();
  if (!InvEscala) {
    s.y += d;
    if (s.y - Origen.y > kAmplitud) InvEscala = true;
  } else {
    s.y -= d;
    if (Origen.y - s.y > kAmplitud) InvEscala = false;
  }
  transform().SetLocalScale(s);
}

void objetoinfla::Vuela(float dt) {
  if (Mueve == 1) {
    transform().Translate(kPrimerTramo * dt);
    if (transform().Position().z > kBoca) {
      Mueve = 2;
      Visible(false);
      SendMessageTo(kCriatura, "Mastica");
    }
  }
  if (Mueve == 2) {
    transform().Translate(kSegundoTramo * dt);
    if (transform().Position().z > kFinal) {
      transform().SetLocalPosition(Posini);
      Mueve = 0;
      Visible(true);
      if (engine::GameObject* canvas = Canvas()) canvas->SetActive(true);
    }
  }
}

void objetoinfla::Detecta() {
  if (Mueve != 0) return;  // in flight: this food has been eaten already
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const auto hit = engine().physics().Raycast(camera->ScreenPointToRay(input().PointerPosition()), kDistanciaRayo);
  if (!hit) return;
  const std::string& nombre = hit->gameObject().Name();
  log().Trace(nombre);
  // A purchase since the last refresh is counted, so a bite never writes back an older stock
  // over the unit just paid for.
  if (prefs().HasKey(Nombre)) Stock = prefs().GetInt(Nombre);
  if (Stock < 1 || nombre != Nombre) return;
  if (interfacecocina::Comida >= 100) {
    engine().SendMessage(kInterface, "MuestraComida", interfacecocina::Comida);
    beepNoHambre();
    return;
  }
  engine().SendMessage(kInterface, "AjustaComida", Nombre);
  log().Trace("Comida=pulsado sobre cosa==" + std::to_string(interfacecocina::Comida));
  Mueve = 1;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(Lanza);
  if (engine::GameObject* canvas = Canvas()) canvas->SetActive(false);
  SendMessageTo(kCriatura, "AbreBocaCome");
  Inventario(1);
}

void objetoinfla::Inventario(int cantidad) {
  Stock -= cantidad;
  MuestraStock();
  prefs().SetInt(Nombre, Stock);
  prefs().Save();
}

void objetoinfla::beepNoHambre() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && source->Enabled()) {
    source->PlayOneShot(NoJambre);
  }
}

void objetoinfla::MuestraStock() {
  if (Info) Info->text = std::to_string(Stock);
}

engine::GameObject* objetoinfla::Canvas() const { return PrimerCanvas(gameObject()); }

void objetoinfla::Visible(bool visible) {
  for (engine::MeshRenderer* r : piezas_) r->SetEnabled(visible);
}
