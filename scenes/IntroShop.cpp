#include "scenes/IntroShop.h"

#include <memory>

#include "ads/PlayV4VCAdButton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hub/menuini.h"
#include "hub/monedasmenu.h"
#include "scenes/ShopUi.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/RoomDecor.h"
#include "scenes/content/Sounds.h"

namespace scenes {

namespace {

namespace pal = ui::palette;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

ShopSounds Sonidos(const menuini& menu) {
  static const auto reward = [] {
    content::Tone tone;
    tone.name = "Recompensa";
    tone.seconds = 0.45f;
    tone.startHz = 700.0f;
    tone.middleHz = 1200.0f;
    tone.endHz = 1600.0f;
    tone.volume = 0.4f;
    tone.harmonics = 0.4f;
    return std::make_shared<const engine::AudioClip>(content::Synthesise(tone));
  }();
  return {menu.Beep, reward};
}

}  // namespace

void BuildIntroShop(engine::Engine& e, engine::GameObject& panel, menuini& menu) {
  auto& sync = panel.AddComponent<monedasmenu>();
  sync.Menu = &menu;
  engine::GameObject& purse =
      ui::Panel(e, panel, "MonederoTienda", {{0.5f, 1.0f}, {0.0f, -200.0f}, {420.0f, 120.0f}}, {1.0f, 0.93f, 0.6f, 1.0f});
  // Turned, the panel is wide: the purse on the left, the offer and its button on the right.
  ui::InLandscape(purse, {{0.5f, 1.0f}, {-240.0f, -265.0f}, {420.0f, 120.0f}});
  auto& coin = *ui::Panel(e, purse, "MonederoTiendaMoneda", {{0.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 84.0f}}, kWhite, false)
                    .GetComponent<engine::Image>();
  coin.texture = content::CoinTexture();
  sync.Etiqueta = ui::Label(e, purse, "MonedasTienda", {{0.0f, 0.5f}, {250.0f, 0.0f}, {260.0f, 100.0f}}, "", 64,
                            pal::kInk, engine::Text::Align::Left)
                      .GetComponent<engine::Text>();

  ui::InLandscape(ui::Label(e, panel, "OfertaVideo", {{0.5f, 1.0f}, {0.0f, -330.0f}, {560.0f, 90.0f}},
                            "Mira un vídeo y gana 95 monedas", 34, pal::kInk),
                  {{0.5f, 1.0f}, {240.0f, -200.0f}, {440.0f, 90.0f}});
  ui::InLandscape(
      BuildVideoOffer(e, panel, {{0.5f, 1.0f}, {0.0f, -440.0f}, {360.0f, 110.0f}}, panel, Sonidos(menu)).gameObject(),
      {{0.5f, 1.0f}, {240.0f, -310.0f}, {360.0f, 110.0f}});
}

}  // namespace scenes
