/*
 * Builds two pieces of canvas UI and wires each to the component that drives it. In both, the
 * component sits on an object of its own and receives pointers to the card or panel and to the
 * text inside it, so later code changes the words through the component. Label sizes are derived
 * from the size of the box around them, once for the upright place and again for the landscape
 * one. The hint also gets a ring texture, painted on first use and shared by later hints.
 */
#include "scenes/PistaBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/UiWidgets.h"
#include "scenes/content/Textures.h"

namespace scenes {

namespace {

constexpr engine::Color kTinta{0.20f, 0.16f, 0.25f, 1.0f};
constexpr engine::Color kGris{0.45f, 0.43f, 0.5f, 1.0f};
constexpr engine::Color kTarjeta{1.0f, 0.97f, 0.86f, 0.95f};

// A thick orange ring with a soft white rim, clear inside and out.
std::shared_ptr<engine::Texture> Aro() {
  static const auto t = std::make_shared<engine::Texture>(content::Paint("AroPista", 96, 96, [](int x, int y) {
    const float d = std::hypot(static_cast<float>(x) + 0.5f - 48.0f, static_cast<float>(y) + 0.5f - 48.0f);
    // Distance from the ring's centre line at radius 40, turned into coverage with a one-pixel
    // soft edge. At d = 45 the orange band gives 0 and the wider rim 1, so only the white shows,
    // at alpha 0.8. The rim ends at radius 46.5, inside the 48 the texture has.
    const float banda = std::clamp(0.5f - (std::abs(d - 40.0f) - 4.0f), 0.0f, 1.0f);
    const float borde = std::clamp(0.5f - (std::abs(d - 40.0f) - 6.0f), 0.0f, 1.0f);
    engine::Color c{1.0f, 1.0f, 1.0f, borde * 0.8f};
    c = content::Over(c, {1.0f, 0.55f, 0.12f, 1.0f}, banda);
    return c;
  }));
  return t;
}

}  // namespace

PistaUnaVez& BuildPista(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                        std::string_view clave, const ui::Place& place, const ui::Place& apaisada) {
  engine::GameObject& holder = engine.CreateObject(name);
  auto& pista = holder.AddComponent<PistaUnaVez>();
  // Copied, so the caller's view need not outlive this call.
  pista.Clave = std::string(clave);
  pista.Aro = Aro();
  engine::GameObject& card = ui::Button(engine, canvas, name + "Tarjeta", place, "", kTarjeta,
                                        engine::UiBinding::To(pista, "Cierra"));
  ui::InLandscape(card, apaisada);
  pista.Tarjeta = &card;
  // The words fill the card less a margin, and the way to hide it runs along its foot, on
  // either card.
  const auto texto = [](glm::vec2 size) {
    // Raised 14 and 40 shorter than the card, which leaves 6 above the words and 34 below for the
    // foot line.
    return ui::Place{{0.5f, 0.5f}, {0.0f, 14.0f}, {size.x - 30.0f, size.y - 40.0f}};
  };
  const auto oculta = [](glm::vec2 size) { return ui::Place{{0.5f, 0.0f}, {0.0f, 20.0f}, {size.x - 30.0f, 30.0f}}; };
  engine::GameObject& palabras = ui::Label(engine, card, name + "Texto", texto(place.size), " ", 28, kTinta);
  ui::InLandscape(palabras, texto(apaisada.size));
  pista.Texto = palabras.GetComponent<engine::Text>();
  engine::GameObject& pie =
      ui::Label(engine, card, name + "Oculta", oculta(place.size), "(toca aquí para ocultarlo)", 20, kGris);
  ui::InLandscape(pie, oculta(apaisada.size));
  return pista;
}

AvisoBreve& BuildAvisoBreve(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                            const ui::Place& place, const std::optional<ui::Place>& apaisada) {
  // The reason's clock lives on an object of its own: the panel it hides stops its behaviours.
  auto& aviso = engine.CreateObject(name).AddComponent<AvisoBreve>();
  engine::GameObject& panel = ui::Panel(engine, canvas, name + "Panel", place, {1.0f, 0.93f, 0.85f, 0.95f});
  aviso.Panel = &panel;
  const auto texto = [](glm::vec2 size) {
    return ui::Place{{0.5f, 0.5f}, {0.0f, 0.0f}, {size.x - 24.0f, size.y - 8.0f}};
  };
  engine::GameObject& linea = ui::Label(engine, panel, name + "Texto", texto(place.size), " ", 28, kTinta);
  // Panel and line change together, because the line's size comes from the panel's: 680 x 72 gives
  // 656 x 64. With no landscape place both keep the upright one.
  if (apaisada) {
    ui::InLandscape(panel, *apaisada);
    ui::InLandscape(linea, texto(apaisada->size));
  }
  aviso.Texto = linea.GetComponent<engine::Text>();
  panel.SetActive(false);
  return aviso;
}

}  // namespace scenes
