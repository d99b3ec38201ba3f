#include "rooms/interfacecocina.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/Necesidades.h"
#include "core/Salas.h"
#include "core/SumaTope.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rooms/AvisoBreve.h"

namespace {

constexpr float kFundido = 5.0f;  // how fast the dimmer darkens, per second
constexpr engine::Color kOscuroFinal{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kGris{0.62f, 0.62f, 0.66f, 1.0f};  // a price the purse cannot pay
constexpr engine::Color kTextoGris{1.0f, 1.0f, 1.0f, 0.7f};
constexpr engine::Color kTextoClaro{1.0f, 1.0f, 1.0f, 1.0f};

void Escribe(engine::Text* t, int valor) {
  if (t) t->text = std::to_string(valor);
}

}  // namespace

comidas::Comida interfacecocina::Busca(std::string_view nombre) {
  if (const comidas::Comida* comida = comidas::Busca(nombre)) return *comida;
  return {nombre, {}, 0, 10, 0};
}

template <std::size_t... I>
const engine::MessageTableBase* interfacecocina::Tabla(std::index_sequence<I...>) {
  using T = interfacecocina;
  static const engine::MessageTable<T> table{
      {"soloBeep", &T::soloBeep},
      {"BeepFail", &T::BeepFail},
      {"BeepCash", &T::BeepCash},
      {"BeepComida100", &T::BeepComida100},
      {"cerrarmenuBeep", &T::cerrarmenuBeep},
      {comidas::kComidas[I].compra, &T::CompraComida<I>}...,
      {"AjustaComida", &T::AjustaComida},
      {"MuestraComida", &T::MuestraComida},
      {"BotonSalir", &T::BotonSalir}};
  return &table;
}

const engine::MessageTableBase* interfacecocina::Messages() const {
  return Tabla(std::make_index_sequence<comidas::kComidas.size()>());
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
       })},
      // The foods whose price the purse cannot pay now, as their buttons show them (greyed).
      {"Grises", Reader([](const T& c) {
         std::string out;
         for (const BotonPrecio& b : c.Precios) {
           if (b.fondo && b.fondo->color == kGris) out += (out.empty() ? "" : " ") + std::string(b.comida);
         }
         return out.empty() ? std::string("-") : out;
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
  MuestraPrecios();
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

template <std::size_t I>
void interfacecocina::CompraComida() {
  Compra(comidas::kComidas[I].nombre);
}

// Each buys the food of the registry's row that names its message.
void interfacecocina::CompraLeche() { Compra(comidas::ComidaDeCompra("CompraLeche").nombre); }
void interfacecocina::CompraGalletas() { Compra(comidas::ComidaDeCompra("CompraGalletas").nombre); }
void interfacecocina::CompraCrema() { Compra(comidas::ComidaDeCompra("CompraCrema").nombre); }
void interfacecocina::CompraDonuts() { Compra(comidas::ComidaDeCompra("CompraDonuts").nombre); }
void interfacecocina::CompraCake() { Compra(comidas::ComidaDeCompra("CompraCake").nombre); }
void interfacecocina::CompraBurguer() { Compra(comidas::ComidaDeCompra("CompraBurguer").nombre); }
void interfacecocina::CompraSandw() { Compra(comidas::ComidaDeCompra("CompraSandw").nombre); }

int interfacecocina::AjustaMonedas(int precio) {
  Monedero monedero(prefs(), log());
  const std::int64_t resto = static_cast<std::int64_t>(monedero.Saldo()) - precio;
  // Refused: how many coins are missing, as a negative number (at least -1: a negative price
  // is refused too).
  if (!monedero.Paga(precio)) return static_cast<int>(std::clamp<std::int64_t>(resto, INT32_MIN, -1));
  const int nuevo = monedero.Saldo();
  Escribe(MonedasInfo, nuevo);
  BeepCash();
  MuestraPrecios();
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
    const comidas::Comida comida = Busca(nombre);
    const std::int64_t falta = static_cast<std::int64_t>(comida.precio) - monedero.Saldo();
    const std::string cual(comida.etiqueta.empty() ? comida.nombre : comida.etiqueta);
    if (Aviso && falta > 0) {
      Aviso->Di(falta == 1 ? "Te falta 1 moneda para " + cual
                           : "Te faltan " + std::to_string(falta) + " monedas para " + cual);
    }
    return;
  }
  Escribe(MonedasInfo, monedero.Saldo());
  BeepCash();
  MuestraPrecios();
}

void interfacecocina::MuestraPrecios() {
  const Monedero monedero(prefs(), log());
  for (const BotonPrecio& b : Precios) {
    const bool alcanza = monedero.Alcanza(Busca(b.comida).precio);
    if (b.fondo) b.fondo->color = alcanza ? b.color : kGris;
    if (b.texto) b.texto->color = alcanza ? kTextoClaro : kTextoGris;
  }
}

// ---------------------------------------------------------------------------------------
// Eating

void interfacecocina::AjustaComida(const std::string& nombre) {
  const comidas::Comida a = Busca(nombre);
  Necesidades necesidades(prefs(), log());
  // Stored with every bite, and saved by the food item with the unit it took from the stock,
  // so closing the game in the kitchen never takes back a meal the creature has eaten.
  necesidades.Suma(Necesidad::Estado, a.estado, Guardado::ConLaSala);
  Comida = std::clamp(SumaTope(Comida, a.comida), Necesidades::kMinimo, Necesidades::kMaximo);
  necesidades.Pon(Necesidad::Comida, Comida, Guardado::ConLaSala);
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
  LoadScene(salas::Escena("principal"));
}
