#include "scenes/ShopUi.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ads/PlayV4VCAdButton.h"
#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "feedback/botonvibra.h"
#include "hub/interfacejuegoprin.h"
#include "hub/marcastienda.h"
#include "scenes/content/RoomDecor.h"

// The shop panel, 660x1060 in the middle of the portrait screen, from the top down: the
// title, the coins, three tabs, the open sub-panel, the close button. Turned, a wide panel
// filling the 1280x640 screen: the title, the coins, the tabs and the close button in a row
// along its top, the open sub-panel below them, its items side by side.

namespace scenes {

namespace {

using engine::Color;
using ui::Place;
namespace pal = ui::palette;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSubPanel{0.96f, 0.91f, 0.82f, 1.0f};
constexpr Color kInUse{0.25f, 0.7f, 0.35f, 1.0f};
constexpr Color kGold{0.95f, 0.68f, 0.15f, 1.0f};

// The care items' prices, passed by their buttons.
constexpr int kPrecioMedicina = 150;
constexpr int kPrecioPocion = 400;
constexpr int kPrecioCambio = 1000;

engine::Text* TextOf(engine::GameObject& o) { return o.GetComponent<engine::Text>(); }

void Picture(engine::GameObject& o, std::shared_ptr<engine::Texture> texture) {
  auto* image = o.GetComponent<engine::Image>();
  image->texture = std::move(texture);
  image->color = kWhite;
}

// A price button: a coin and the price, whose label the controller turns into "Ok" once
// the item is owned, greyed while the purse cannot pay it. Decoration names the stored set
// that says whether item `item` is owned.
engine::Text* PriceButton(engine::Engine& e, engine::GameObject& parent, const std::string& name, const Place& place,
                          int price, engine::UiBinding onClick, marcastienda& marcas, std::string_view set = {},
                          int item = 0) {
  engine::GameObject& button = ui::Button(e, parent, name, place, "", kGold, std::move(onClick));
  Picture(ui::Panel(e, button, name + "Moneda", {{0.0f, 0.5f}, {30.0f, 0.0f}, {38.0f, 38.0f}}, kWhite, false),
          content::CoinTexture());
  engine::Text* label = TextOf(ui::Label(e, button, name + "Precio",
                                         {{0.5f, 0.5f}, {18.0f, 0.0f}, {place.size.x - 60.0f, place.size.y}},
                                         std::to_string(price), 32, kWhite));
  marcas.Precios.push_back({button.GetComponent<engine::Image>(), label, price, set, item});
  return label;
}

// One item of a grid: its picture (a press chooses it), an "in use" badge, and its price
// button (a press buys it).
struct Tile {
  engine::Text* price = nullptr;
  engine::GameObject* mark = nullptr;
};

Tile GridTile(engine::Engine& e, engine::GameObject& panel, const std::string& name, int index,
              std::shared_ptr<engine::Texture> picture, const std::string& label, int price, std::string_view set,
              engine::UiBinding choose, engine::UiBinding buy, marcastienda& marcas) {
  const float x = index % 2 == 0 ? -150.0f : 150.0f;
  const float y = index < 2 ? -120.0f : -430.0f;
  // Turned: the four in a row.
  const float turnedX = -435.0f + 290.0f * static_cast<float>(index);
  constexpr float kTurnedY = -140.0f;
  engine::GameObject& frame = ui::Button(e, panel, name, {{0.5f, 1.0f}, {x, y}, {260.0f, 176.0f}}, "", kWhite,
                                         std::move(choose));
  ui::InLandscape(frame, {{0.5f, 1.0f}, {turnedX, kTurnedY}, {260.0f, 176.0f}});
  Picture(ui::Panel(e, frame, name + "Imagen", {{0.5f, 0.5f}, {0.0f, 16.0f}, {236.0f, 128.0f}}, kWhite, true),
          std::move(picture));
  ui::Label(e, frame, name + "Nombre", {{0.5f, 0.0f}, {0.0f, 18.0f}, {236.0f, 32.0f}}, label, 26, pal::kInk);
  Tile tile;
  tile.mark = &ui::Panel(e, frame, name + "EnUso", {{1.0f, 1.0f}, {-52.0f, -22.0f}, {100.0f, 40.0f}}, kInUse, true);
  ui::Label(e, *tile.mark, name + "EnUsoTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f}}, "En uso", 24);
  tile.mark->SetActive(false);
  tile.price = PriceButton(e, panel, name + "Comprar", {{0.5f, 1.0f}, {x, y - 146.0f}, {220.0f, 96.0f}}, price,
                           std::move(buy), marcas, set, index + 1);
  ui::InLandscape(tile.price->transform().Parent()->gameObject(),
                  {{0.5f, 1.0f}, {turnedX, kTurnedY - 146.0f}, {220.0f, 96.0f}});
  return tile;
}

engine::GameObject& SubPanel(engine::Engine& e, engine::GameObject& shop, int n) {
  engine::GameObject& panel = ui::Panel(e, shop, "PanelTienda" + std::to_string(n),
                                        {{0.5f, 1.0f}, {0.0f, -600.0f}, {620.0f, 640.0f}}, kSubPanel, false);
  return ui::InLandscape(panel, {{0.5f, 1.0f}, {0.0f, -344.0f}, {1230.0f, 440.0f}});
}

void Backgrounds(engine::Engine& e, engine::GameObject& shop, interfacejuegoprin& c, marcastienda& marcas) {
  engine::GameObject& panel = SubPanel(e, shop, 1);
  static const std::array<const char*, 4> kNames = {"Playa", "Espacio", "Bosque", "Dulces"};
  for (int n = 1; n <= 4; ++n) {
    const Tile tile = GridTile(e, panel, "Fondo" + std::to_string(n), n - 1,
                               content::BackdropTextures()[static_cast<std::size_t>(n)], kNames[n - 1],
                               interfacejuegoprin::kPrecioFondo, claves::Fondo, engine::UiBinding::To(c, "SetFondo", n),
                               engine::UiBinding::To(c, "CompraFondo", n), marcas);
    c.TextosTiendaFondos.push_back(tile.price);
    marcas.MarcasFondos.push_back(tile.mark);
  }
}

void Props(engine::Engine& e, engine::GameObject& shop, interfacejuegoprin& c, marcastienda& marcas) {
  engine::GameObject& panel = SubPanel(e, shop, 2);
  for (int n = 1; n <= 4; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const Tile tile = GridTile(e, panel, "Prop" + std::to_string(n), n - 1, content::PropPicture(i),
                               content::Prop(i).label, interfacejuegoprin::kPrecioProp, claves::Props,
                               engine::UiBinding::To(c, "SetProp", n), engine::UiBinding::To(c, "CompraProp", n), marcas);
    c.PropsTiendaText.push_back(tile.price);
    marcas.MarcasProps.push_back(tile.mark);
  }
}

// A row of the care panel: picture, name and line of text on the left, its action on the right.
engine::GameObject& CareRow(engine::Engine& e, engine::GameObject& panel, const std::string& name, int row,
                            std::shared_ptr<engine::Texture> picture, const std::string& title,
                            const std::string& text) {
  engine::GameObject& o = ui::Panel(e, panel, name, {{0.5f, 1.0f}, {0.0f, -70.0f - 118.0f * static_cast<float>(row)},
                                                     {590.0f, 108.0f}}, kWhite, true);
  // Turned: two columns, three rows in the first.
  ui::InLandscape(o, {{0.5f, 1.0f}, {row < 3 ? -305.0f : 305.0f, -70.0f - 118.0f * static_cast<float>(row % 3)},
                      {590.0f, 108.0f}});
  Picture(ui::Panel(e, o, name + "Imagen", {{0.0f, 0.5f}, {56.0f, 0.0f}, {88.0f, 88.0f}}, kWhite, false),
          std::move(picture));
  ui::Label(e, o, name + "Titulo", {{0.0f, 0.5f}, {230.0f, 18.0f}, {240.0f, 44.0f}}, title, 32, pal::kInk,
            engine::Text::Align::Left);
  ui::Label(e, o, name + "Texto", {{0.0f, 0.5f}, {230.0f, -22.0f}, {240.0f, 36.0f}}, text, 22, pal::kInk,
            engine::Text::Align::Left);
  return o;
}

void Care(engine::Engine& e, engine::GameObject& shop, interfacejuegoprin& c, const ShopSounds& sounds,
          marcastienda& marcas) {
  engine::GameObject& panel = SubPanel(e, shop, 3);
  const Place price{{1.0f, 0.5f}, {-100.0f, 0.0f}, {170.0f, 96.0f}};
  PriceButton(e, CareRow(e, panel, "Medicina", 0, content::MedicinePicture(), "Medicina", "Cura si está malito"),
              "ComprarMedicina", price, kPrecioMedicina, engine::UiBinding::To(c, "BotonCompraMedicina", kPrecioMedicina),
              marcas);
  PriceButton(e, CareRow(e, panel, "Pocion", 1, content::PotionPicture(), "Poción", "Lo deja como nuevo"),
              "ComprarPocion", price, kPrecioPocion, engine::UiBinding::To(c, "BotonCompraPocion", kPrecioPocion), marcas);
  PriceButton(e, CareRow(e, panel, "Cambio", 2, content::EggPicture(), "Otra mascota", "Adopta una nueva"),
              "ComprarCambio", price, kPrecioCambio, engine::UiBinding::To(c, "BotonCambiaPumblet", kPrecioCambio),
              marcas);
  BuildVideoOffer(e, CareRow(e, panel, "Video", 3, content::VideoPicture(), "Ver un vídeo", "Gana 95 monedas"),
                  price, panel, sounds);
  engine::GameObject& more = CareRow(e, panel, "MasMonedas", 4, content::CoinTexture(), "Más monedas", "En el menú");
  ui::Button(e, more, "BotonTiendaInicial", price, "Ir", pal::kAction, engine::UiBinding::To(c, "AbreTiendaInicial"),
             32);
}

// A tab opens its sub-panel alone; the open one's tab is drawn as chosen.
void Tab(engine::Engine& e, engine::GameObject& shop, interfacejuegoprin& c, int n, const char* label,
         marcastienda& marcas) {
  const std::string name = "PestanaTienda" + std::to_string(n);
  engine::GameObject& tab =
      ui::Button(e, shop, name, {{0.5f, 1.0f}, {-210.0f + 210.0f * static_cast<float>(n - 1), -215.0f}, {196.0f, 96.0f}},
                 label, pal::kAction, engine::UiBinding::To(c, "AbrePestanaTienda", n), 32);
  ui::InLandscape(tab, {{0.0f, 1.0f}, {560.0f + 212.0f * static_cast<float>(n - 1), -64.0f}, {206.0f, 96.0f}});
  marcas.Pestanas.push_back(tab.GetComponent<engine::Image>());
}

}  // namespace

PlayV4VCAdButton& BuildVideoOffer(engine::Engine& e, engine::GameObject& parent, const Place& place,
                                  engine::GameObject& popupParent, const ShopSounds& sounds) {
  engine::GameObject& button = ui::Button(e, parent, "BotonVideo", place, "", pal::kPlay, {}, 32);
  button.AddComponent<engine::AudioSource>();
  auto& video = button.AddComponent<PlayV4VCAdButton>();
  button.GetComponent<engine::Button>()->onClick = {engine::UiBinding::To(video, "PerformButtonPressLogic")};
  ui::Label(e, button, "BotonVideoTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, "Ver +95", 32);
  video.beep = sounds.beep;
  video.beep2 = sounds.reward;

  // The popup: a coin and "+95" on a gold card in the middle of the screen.
  engine::GameObject& popup =
      ui::Panel(e, popupParent, "InfoPuntos", {{0.5f, 0.5f}, {0.0f, 40.0f}, {360.0f, 220.0f}}, {1.0f, 0.93f, 0.6f, 1.0f});
  Picture(ui::Panel(e, popup, "InfoPuntosMoneda", {{0.5f, 0.5f}, {-90.0f, 10.0f}, {110.0f, 110.0f}}, kWhite, false),
          content::CoinTexture());
  ui::Label(e, popup, "InfoPuntosTexto", {{0.5f, 0.5f}, {60.0f, 10.0f}, {190.0f, 100.0f}}, "+95", 64, pal::kInk);
  ui::Label(e, popup, "InfoPuntosPie", {{0.5f, 0.0f}, {0.0f, 32.0f}, {340.0f, 40.0f}}, "¡Gracias por mirar!", 26,
            pal::kInk);
  popup.AddComponent<botonvibra>().Cantidad = 1.08f;
  popup.SetActive(false);
  video.InfoPuntos = &popup;
  return video;
}

engine::GameObject& BuildShopPanel(engine::Engine& e, engine::GameObject& canvas, interfacejuegoprin& c,
                                   const ShopSounds& sounds) {
  engine::GameObject& panel = ui::Panel(e, canvas, "PanelTienda", {{0.5f, 0.5f}, {0.0f, 40.0f}, {660.0f, 1060.0f}}, pal::kPanel);
  ui::InLandscape(panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1260.0f, 620.0f}});
  ui::InLandscape(
      ui::Label(e, panel, "TituloTienda", {{0.5f, 1.0f}, {0.0f, -60.0f}, {560.0f, 80.0f}}, "Tienda", 60, pal::kInk),
      {{0.0f, 1.0f}, {150.0f, -64.0f}, {240.0f, 80.0f}});
  engine::GameObject& coin =
      ui::Panel(e, panel, "IconoMonedasTienda", {{0.5f, 1.0f}, {-60.0f, -128.0f}, {48.0f, 48.0f}}, kWhite, false);
  Picture(coin, content::CoinTexture());
  ui::InLandscape(coin, {{0.0f, 1.0f}, {300.0f, -64.0f}, {48.0f, 48.0f}});
  engine::GameObject& coins = ui::Label(e, panel, "InfoMonedas", {{0.5f, 1.0f}, {60.0f, -128.0f}, {180.0f, 60.0f}}, " ",
                                        40, pal::kInk, engine::Text::Align::Left);
  ui::InLandscape(coins, {{0.0f, 1.0f}, {386.0f, -64.0f}, {128.0f, 60.0f}});
  c.InfoMonedas = TextOf(coins);

  auto& marcas = panel.AddComponent<marcastienda>();
  marcas.AlCambiarMonedas.push_back(engine::UiBinding::To(c, "ActualizaMonedas"));
  marcas.ColorPrecio = kGold;
  marcas.ColorElegida = pal::kAction;
  Tab(e, panel, c, 1, "Fondos", marcas);
  Tab(e, panel, c, 2, "Objetos", marcas);
  Tab(e, panel, c, 3, "Cuidados", marcas);
  Backgrounds(e, panel, c, marcas);
  Props(e, panel, c, marcas);
  Care(e, panel, c, sounds, marcas);
  for (int n = 1; n <= 3; ++n) marcas.Paneles.push_back(e.FindIncludingInactive("PanelTienda" + std::to_string(n)));
  // The backgrounds show first.
  marcas.Paneles[1]->SetActive(false);
  marcas.Paneles[2]->SetActive(false);

  // How many coins a refused purchase lacks, over the title for a few seconds.
  engine::GameObject& aviso =
      ui::Panel(e, panel, "AvisoTienda", {{0.5f, 1.0f}, {0.0f, -60.0f}, {600.0f, 84.0f}}, pal::kCancel);
  // Turned, the row along the top is all tabs: the notice goes below the items.
  ui::InLandscape(aviso, {{0.5f, 0.0f}, {0.0f, 80.0f}, {600.0f, 84.0f}});
  c.AvisoTienda = TextOf(ui::Label(e, aviso, "AvisoTiendaTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {580.0f, 80.0f}}, " ", 36));
  aviso.SetActive(false);

  ui::InLandscape(ui::Button(e, panel, "BotonCierraTienda", {{0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 100.0f}}, "Cerrar",
                             pal::kCancel, engine::UiBinding::To(c, "CierraTienda"), 36),
                  {{1.0f, 1.0f}, {-87.0f, -64.0f}, {146.0f, 96.0f}});
  return panel;
}

}  // namespace scenes
