#include "rooms/interfacecocina.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/Necesidades.h"
#include "core/SumaTope.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

constexpr float kFundido = 5.0f;  // how fast the dimmer darkens, per second
constexpr engine::Color kOscuroFinal{0.0f, 0.0f, 0.0f, 0.75f};

void Escribe(engine::Text* t, int valor) {
  if (t) t->text = std::to_string(valor);
}

}  // namespace

const std::array<interfacecocina::Alimento, 7>& interfacecocina::Alimentos() {
  static const std::array<Alimento, 7> alimentos{{{claves::Leche, 100, 10, 0},
                                                  {claves::Galletas, 250, 20, 0},
                                                  {claves::Crema, 300, 30, 2},
                                                  {claves::Donuts, 300, 25, 7},
                                                  {claves::Cake, 350, 35, 8},
                                                  {claves::Burguer, 500, 50, 5},
                                                  {claves::Sandwich, 450, 35, 2}}};
  return alimentos;
}

interfacecocina::Alimento interfacecocina::Busca(std::string_view nombre) {
  for (const Alimento& a : Alimentos()) {
    if (a.nombre == nombre) return a;
  }
  return {nombre, 0, 10, 0};
}

const engine::MessageTableBase* interfacecocina::Messages() const {
  using T = interfacecocina;
  static const engine::MessageTable<T> table{
      {"soloBeep", &T::soloBeep},
      {"BeepFail", &T::BeepFail},
      {"BeepCash", &T::BeepCash},
      {"BeepComida100", &T::BeepComida100},
      {"cerrarmenuBeep", &T::cerrarmenuBeep},
      {"CompraLeche", &T::CompraLeche},
      {"CompraGalletas", &T::CompraGalletas},
      {"CompraCrema", &T::CompraCrema},
      {"CompraDonuts", &T::CompraDonuts},
      {"CompraCake", &T::CompraCake},
      {"CompraBurguer", &T::CompraBurguer},
      {"CompraSandw", &T::CompraSandw},
      {"AjustaComida", &T::AjustaComida},
      {"MuestraComida", &T::MuestraComida},
      {"BotonSalir", &T::BotonSalir}};
  return &table;
}

const engine::FieldTableBase* interfacecocina::Fields() const {
  using T = interfacecocina;
  using Reader = std::function<std::string(const T&)>;
  const auto texto = [](engine::Text* T::*field) {
    return Reader([field](const T& c) { return c.*field ? (c.*field)->text : std::string(); });
  };
  static const engine::FieldTable<T> table{
      {"Comida", &T::Comida},
      {"MonedasInfo", texto(&T::MonedasInfo)},
      {"ComidaInfo", texto(&T::ComidaInfo)},
      {"ComidaInfo.vibra", Reader([](const T& c) {
         const engine::Behaviour* v = c.Vibra();
         return engine::FieldText(v != nullptr && v->Enabled());
       })},
      {"PanelOscuro.active", Reader([](const T& c) {
         return engine::FieldText(c.PanelOscuro != nullptr && c.PanelOscuro->ActiveSelf());
       })}};
  return &table;
}

// ---------------------------------------------------------------------------------------
// Hooks

void interfacecocina::Start() {
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) source->mute = prefs().GetInt(claves::Musica, 1) == 0;
  }
  if (PanelOscuro) PanelOscuro->SetActive(false);
  Escribe(MonedasInfo, Monedero(prefs(), log()).Saldo());
  // What the pet feels now: the main room stores the needs whenever it is left.
  Comida = Necesidades(prefs(), log()).Lee(Necesidad::Comida);
  Escribe(ComidaInfo, Comida);
}

void interfacecocina::Update() {
  if (PanelOscuro && PanelOscuro->ActiveSelf()) {
    if (auto* image = PanelOscuro->GetComponent<engine::Image>()) {
      image->color = engine::Color::Lerp(image->color, kOscuroFinal, time().DeltaTime() * kFundido);
    }
  }
  // The phone's back key.
  if (input().KeyUp(engine::Key::Escape)) BotonSalir();
}

// ---------------------------------------------------------------------------------------
// Sounds

void interfacecocina::Suena(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && source->Enabled()) {
    source->PlayOneShot(clip);
  }
}

void interfacecocina::soloBeep() { Suena(Beep); }
void interfacecocina::BeepFail() { Suena(CompraFail); }
void interfacecocina::BeepCash() { Suena(CompraOk); }
void interfacecocina::BeepComida100() { Suena(Comida100); }
void interfacecocina::cerrarmenuBeep() { Suena(CerrarMenu); }

// ---------------------------------------------------------------------------------------
// Buying

void interfacecocina::CompraLeche() { Compra(claves::Leche); }
void interfacecocina::CompraGalletas() { Compra(claves::Galletas); }
void interfacecocina::CompraCrema() { Compra(claves::Crema); }
void interfacecocina::CompraDonuts() { Compra(claves::Donuts); }
void interfacecocina::CompraCake() { Compra(claves::Cake); }
void interfacecocina::CompraBurguer() { Compra(claves::Burguer); }
void interfacecocina::CompraSandw() { Compra(claves::Sandwich); }

int interfacecocina::AjustaMonedas(int precio) {
  Monedero monedero(prefs(), log());
  const std::int64_t resto = static_cast<std::int64_t>(monedero.Saldo()) - precio;
  // Refused: how many coins are missing, as a negative number (at least -1: a negative price
  // is refused too).
  if (!monedero.Paga(precio)) return static_cast<int>(std::clamp<std::int64_t>(resto, INT32_MIN, -1));
  const int nuevo = monedero.Saldo();
  Escribe(MonedasInfo, nuevo);
  BeepCash();
  return nuevo;
}

void interfacecocina::Compra(std::string_view nombre) {
  Monedero monedero(prefs(), log());
  // The unit and its price are saved together. The tray item picks the new stock up from the
  // store at its next refresh.
  const bool pagado = monedero.Paga(Busca(nombre).precio, [&] {
    prefs().SetInt(nombre, SumaTope(std::max(prefs().GetInt(nombre, 0), 0), 1));
  });
  if (!pagado) {
    log().Trace("No hay monedas");
    BeepFail();
    return;
  }
  Escribe(MonedasInfo, monedero.Saldo());
  BeepCash();
}

// ---------------------------------------------------------------------------------------
// Eating

void interfacecocina::AjustaComida(const std::string& nombre) {
  const Alimento a = Busca(nombre);
  Necesidades necesidades(prefs(), log());
  // Stored with every bite, and saved by the food item with the unit it took from the stock,
  // so closing the game in the kitchen never takes back a meal the creature has eaten.
  necesidades.Suma(Necesidad::Estado, a.estado, Guardado::ConLaSala);
  Comida = SumaTope(Comida, a.comida);
  necesidades.Pon(Necesidad::Comida, Comida, Guardado::ConLaSala);
  Comida = necesidades.Lee(Necesidad::Comida);
  MuestraComida(Comida);
  log().Trace("Nombre:...." + nombre + " , cantidad:...." + std::to_string(Comida));
}

engine::Behaviour* interfacecocina::Vibra() const {
  return ComidaInfo ? ComidaInfo->gameObject().FindBehaviour("botonvibra") : nullptr;
}

void interfacecocina::MuestraComida(int comida) {
  Escribe(ComidaInfo, comida);
  engine::Behaviour* vibra = Vibra();
  if (Comida != 100) {
    if (vibra) vibra->SetEnabled(false);
    return;
  }
  // The full-stomach sound plays once each time the fullness reaches 100.
  if (vibra && !vibra->Enabled()) {
    vibra->SetEnabled(true);
    BeepComida100();
  }
}

void interfacecocina::BotonSalir() {
  Necesidades(prefs(), log()).Pon(Necesidad::Comida, Comida, Guardado::Ahora);
  soloBeep();
  if (PanelOscuro) PanelOscuro->SetActive(true);
  LoadScene("principal");
}
