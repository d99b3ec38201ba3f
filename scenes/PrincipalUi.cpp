#include "scenes/PrincipalUi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "core/NivelEstado.h"
#include "core/controlboton.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "feedback/PointerListener.h"
#include "feedback/botonvibra.h"
#include "core/Necesidades.h"
#include "hub/ColocaProp.h"
#include "hub/PeticionCriatura.h"
#include "hub/SaludoCriatura.h"
#include "hub/interfacejuegoprin.h"
#include "scenes/ShareBuilder.h"
#include "scenes/ShopUi.h"
#include "scenes/BackdropPainter.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/RoomProps.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/BackgroundArt.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Music.h"
#include "scenes/content/RoomDecor.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/Textures.h"

// Layout of the 720x1280 portrait screen, from the top down:
//   the coin pill top-right, below the advert banner's strip (the creature's age, "Día" and
//   its number, holds the top centre, and the welcome banner comes below it);
//   the five status tiles in a column down the left side, each with its level bar under it,
//   above the toy chest;
//   the creature's thought bubble over its head, while it asks for something;
//   the creature in the middle, left free, with its name plate on the rug at its feet, and
//   the prop on show beside it on its right;
//   two rows of four navigation buttons along the bottom, below the floor the creature
//   looks at when pressed beside it.
// Turned (landscape, 1280x640), the room uses its width instead:
//   the five tiles in a row along the top left, then the age and, in the top-right corner,
//   the photo button and the coins;
//   the navigation buttons in two columns of four down the right side;
//   the creature in the middle below the tiles, its name plate at its feet, its thought
//   bubble beside its head on the left and the prop on show on its right.
// The dimming panel comes after the room's controls and before the two panels, so it
// dims the room and takes its presses while a panel is open.

namespace scenes {

namespace {

using engine::Color;
using ui::Place;

// ---------------------------------------------------------------------------------------
// Painted content, made once per process.

std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Coverage of a shape edge, a pixel of soft edge wide: 1 inside (d < 0), 0 outside.
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float Dist(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A status tile: its colour, with a white symbol in the upper part (the percentage goes
// below it). Symbols are given as signed distances in pixels of a 64x64 tile.
using Symbol = float (*)(float x, float y);

float Heart(float x, float y) {
  // Two lobes over a point: circles at the top, a wedge down to the tip at (32, 22).
  const float lobes = std::min(Dist(x, y, 25.0f, 44.0f), Dist(x, y, 39.0f, 44.0f)) - 9.0f;
  const float reach = (y - 22.0f) / 22.0f * 16.0f;
  const float wedge = y >= 22.0f && y <= 44.0f ? std::abs(x - 32.0f) - reach : 1e3f;
  return std::min(lobes, wedge);
}

float Apple(float x, float y) {
  const float body = std::min(Dist(x, y, 28.0f, 39.0f), Dist(x, y, 36.0f, 39.0f)) - 11.0f;
  const float stem = std::max(std::abs(x - 32.0f) - 1.5f, std::abs(y - 54.0f) - 4.0f);
  const float leaf = Dist((x - 38.0f) * 0.55f + 38.0f, y, 38.0f, 56.0f) - 3.0f;
  return std::min({body, stem, leaf});
}

float Drop(float x, float y) {
  const float round = Dist(x, y, 32.0f, 36.0f) - 11.0f;
  // The tip: a cone from the round part up to (32, 58).
  const float reach = (58.0f - y) / 22.0f * 11.0f;
  const float tip = y >= 36.0f && y <= 58.0f ? std::abs(x - 32.0f) - reach : 1e3f;
  return std::min(round, tip);
}

float Moon(float x, float y) {
  return std::max(Dist(x, y, 30.0f, 41.0f) - 14.0f, 12.0f - Dist(x, y, 37.0f, 46.0f));
}

// Health: a plump cross, as on a first-aid box.
float Cross(float x, float y) {
  const float ax = std::abs(x - 32.0f);
  const float ay = std::abs(y - 42.0f);
  return std::min(std::max(ax - 5.5f, ay - 14.0f), std::max(ax - 14.0f, ay - 5.5f)) - 1.0f;
}

std::shared_ptr<engine::Texture> StatusIcon(const std::string& name, Color tile, Symbol symbol) {
  return Share(content::Paint(name, 64, 64, [tile, symbol](int px, int py) {
    const float x = static_cast<float>(px) + 0.5f;
    const float y = static_cast<float>(py) + 0.5f;
    // A slight light from above gives the tile some body.
    const Color base = Mix(tile, kWhite, 0.12f * y / 64.0f);
    return Mix(base, kWhite, Inside(symbol(x, y)));
  }));
}

// The warning ring: a red circle round the tile, clear inside and out.
std::shared_ptr<engine::Texture> RingTexture() {
  static const auto texture = Share(content::Paint("Aro", 64, 64, [](int px, int py) {
    const float d = Dist(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, 32.0f, 32.0f) - 31.0f;
    return Color{0.95f, 0.15f, 0.15f, Inside(d) * Inside(-d - 4.0f)};
  }));
  return texture;
}

struct RoomSounds {
  std::shared_ptr<const engine::AudioClip> beep, compra, cancel, magico, vibra;
};

const RoomSounds& Sounds() {
  static const RoomSounds sounds = [] {
    auto clip = [](const content::Tone& t) { return std::make_shared<const engine::AudioClip>(content::Synthesise(t)); };
    const content::Tone beep{.name = "Beep", .seconds = 0.08f, .startHz = 900.0f, .middleHz = 1050.0f,
                             .endHz = 1100.0f, .volume = 0.35f};
    const content::Tone compra{.name = "BeepRuidoCompra", .seconds = 0.3f, .startHz = 660.0f, .middleHz = 990.0f,
                               .endHz = 1320.0f, .volume = 0.4f, .harmonics = 0.5f};
    const content::Tone cancel{.name = "BeepRuidoCancel", .seconds = 0.3f, .startHz = 320.0f, .middleHz = 240.0f,
                               .endHz = 170.0f, .volume = 0.4f, .harmonics = 0.6f};
    const content::Tone magico{.name = "BeepRuidoMagico", .seconds = 0.8f, .startHz = 500.0f, .middleHz = 1500.0f,
                               .endHz = 900.0f, .volume = 0.35f, .tremoloHz = 9.0f};
    // A low, rattling buzz: the button shakes in the player's hand.
    const content::Tone vibra{.name = "SonidoVibra", .seconds = 0.45f, .startHz = 140.0f, .middleHz = 150.0f,
                              .endHz = 140.0f, .volume = 0.45f, .tremoloHz = 32.0f, .noise = 0.15f,
                              .harmonics = 0.8f, .seed = 7};
    return RoomSounds{clip(beep), clip(compra), clip(cancel), clip(magico), clip(vibra)};
  }();
  return sounds;
}

// ---------------------------------------------------------------------------------------
// 3D decoration. None of it takes presses: the creature stays pettable, and presses beside
// it still land on the floor and the back wall.

std::shared_ptr<engine::Mesh> ShareMesh(engine::Mesh m) { return std::make_shared<engine::Mesh>(std::move(m)); }

engine::GameObject& Shape(engine::Engine& e, std::string name, engine::GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                          glm::vec3 position, Color color, std::shared_ptr<engine::Texture> texture = nullptr) {
  engine::GameObject& o = e.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  auto material = std::make_shared<engine::Material>();
  material->name = "Mat" + name;
  material->color = color;
  material->mainTexture = std::move(texture);
  material->transparent = color.a < 1.0f;
  renderer.materials = {material};
  return o;
}

// Five backdrops just in front of the back wall, filling the view behind the creature.
std::vector<engine::GameObject*> BuildBackdrops(engine::Engine& e) {
  static const auto quad = ShareMesh(content::MakeQuad("FondoPlano", 16.0f, 17.0f));
  std::vector<engine::GameObject*> fondos;
  for (std::size_t i = 0; i < content::kBackdropCount; ++i) {
    // The small picture stands in until the background is first shown and painted in full.
    engine::GameObject& o = Shape(e, std::string(content::BackdropName(i)), nullptr, quad, {0.0f, 8.5f, 9.4f}, kWhite,
                                  content::BackdropTextures()[i]);
    o.AddComponent<BackdropPainter>();
    o.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // face the camera
    fondos.push_back(&o);
  }
  return fondos;
}

// A clear bubble round the creature's head, for space.
engine::GameObject& BuildHelmet(engine::Engine& e, bixoprincipal& creature) {
  static const auto bubble = ShareMesh(content::MakeEllipsoid("CascoBurbuja", {0.34f, 0.32f, 0.34f}));
  return Shape(e, "Casco", &creature.gameObject(), bubble, {0.0f, 0.03f, 0.0f}, {0.75f, 0.92f, 1.0f, 0.3f});
}

// Each prop stands beside the creature on its right, clear of the tiles down the left and of
// the screen's edge (the plant's leaves, the lamp's shade, the ball), or before its feet (the
// mat, which a low camera would not see behind them). Across, each is placed against the
// layout area: a fraction of its width, then layout pixels.
std::vector<engine::GameObject*> BuildProps(engine::Engine& e) {
  std::vector<engine::GameObject*> props =
      BuildRoomProps(e, {content::Prop(0).name, content::Prop(1).name, content::Prop(2).name, content::Prop(3).name});
  constexpr std::array<std::pair<float, float>, 4> kAcross{{{1.0f, -84.0f}, {1.0f, -96.0f}, {1.0f, -104.0f}, {0.5f, 150.0f}}};
  // Turned, the room's buttons run down the right: the props stand left of them.
  constexpr std::array<std::pair<float, float>, 4> kAcrossTurned{
      {{1.0f, -450.0f}, {1.0f, -460.0f}, {1.0f, -470.0f}, {0.455f, 180.0f}}};
  for (std::size_t i = 0; i < props.size() && i < kAcross.size(); ++i) {
    auto& coloca = props[i]->AddComponent<ColocaProp>();
    coloca.Ancla = kAcross[i].first;
    coloca.Aparte = kAcross[i].second;
    coloca.AnclaApaisado = kAcrossTurned[i].first;
    coloca.AparteApaisado = kAcrossTurned[i].second;
  }
  return props;
}

// ---------------------------------------------------------------------------------------
// Retained UI

// One status tile: a coloured icon, the percentage under its symbol (the first text among
// its children, as the button looks it up), the warning ring, and the buzz. Its icon, which
// the creature's requests show too.
// `index` counts the tiles from the top (upright) or from the left (turned).
std::shared_ptr<engine::Texture> BuildStatusButton(engine::Engine& e, engine::GameObject& canvas, const char* name,
                                                   int index, float topOffset, Color tile, Symbol symbol) {
  constexpr glm::vec2 kSize{108.0f, 108.0f};
  engine::GameObject& o = ui::Panel(e, canvas, name, {{0.0f, 1.0f}, {84.0f, -topOffset}, kSize}, kWhite);
  ui::InLandscape(o, {{0.0f, 1.0f}, {70.0f + 124.0f * static_cast<float>(index), -72.0f}, kSize});
  std::shared_ptr<engine::Texture> icon = StatusIcon(std::string("Icono") + name, tile, symbol);
  o.GetComponent<engine::Image>()->texture = icon;
  auto& button = o.AddComponent<engine::Button>();
  o.AddComponent<PointerListener>();
  auto& source = o.AddComponent<engine::AudioSource>();
  source.volume = 0.8f;
  auto& pulse = o.AddComponent<botonvibra>();
  pulse.Cantidad = 1.15f;
  pulse.SetEnabled(false);
  auto& status = o.AddComponent<controlboton>();
  status.SonidoVibra = Sounds().vibra;
  button.onClick.push_back(engine::UiBinding::To(status, "BotonPulsado"));

  ui::Label(e, o, std::string(name) + "Valor", {{0.5f, 0.0f}, {0.0f, 21.0f}, {kSize.x, 44.0f}}, "", 34);
  engine::GameObject& ring = ui::Panel(e, o, "Aro", {{0.5f, 0.5f}, {0.0f, 0.0f}, kSize + glm::vec2(26.0f)}, kWhite, false);
  auto* ringImage = ring.GetComponent<engine::Image>();
  ringImage->texture = RingTexture();
  status.Aro = ringImage;

  // The level bar just under the tile, clear of the creature beside the column: a light rim
  // (so it reads on a dark background too), a dark track and its fill.
  ui::Panel(e, o, "NivelBorde", {{0.5f, 0.0f}, {0.0f, -10.0f}, {kSize.x - 4.0f, 18.0f}}, {1.0f, 1.0f, 1.0f, 0.8f});
  engine::GameObject& track =
      ui::Panel(e, o, "Nivel", {{0.5f, 0.0f}, {0.0f, -10.0f}, {kSize.x - 10.0f, 12.0f}}, {0.1f, 0.08f, 0.12f, 0.5f});
  auto& level = o.AddComponent<NivelEstado>();
  level.Boton = &status;
  level.Relleno = ui::Panel(e, track, "NivelRelleno", {{0.5f, 0.5f}, {0.0f, 0.0f}, {kSize.x - 16.0f, 7.0f}}, kWhite)
                      .GetComponent<engine::Image>();
  return icon;
}

engine::Text* TextOf(engine::GameObject& o) { return o.GetComponent<engine::Text>(); }

constexpr glm::vec2 kNavSize{160.0f, 108.0f};

// Where a navigation button goes turned: `slot` 0..7 counts the two columns down the right
// side row by row from the top, left column first.
void NavInLandscape(engine::GameObject& button, int slot) {
  const float column = static_cast<float>(slot % 2);
  const float row = static_cast<float>(3 - slot / 2);  // from the bottom
  ui::InLandscape(button, {{1.0f, 0.0f}, {-272.0f + 176.0f * column, 70.0f + 122.0f * row}, kNavSize});
}

// A navigation button of the bottom bar: column 0..3, row 0 (lower) or 1 (upper); turned, in
// `slot` of the columns down the right.
engine::GameObject& NavButton(engine::Engine& e, engine::GameObject& canvas, const char* name, int column, int row,
                              int slot, const char* label, Color color, interfacejuegoprin& controller,
                              const char* method) {
  const Place place{{0.0f, 0.0f}, {96.0f + 176.0f * static_cast<float>(column), 76.0f + 128.0f * static_cast<float>(row)},
                    kNavSize};
  engine::GameObject& button =
      ui::Button(e, canvas, name, place, label, color, engine::UiBinding::To(controller, method), 34);
  NavInLandscape(button, slot);
  return button;
}

void BuildCoins(engine::Engine& e, engine::GameObject& canvas, interfacejuegoprin& controller) {
  engine::GameObject& pill = ui::Panel(e, canvas, "PanelMonedas", {{1.0f, 1.0f}, {-124.0f, -156.0f}, {216.0f, 80.0f}},
                                       {1.0f, 0.97f, 0.9f, 0.92f});
  ui::InLandscape(pill, {{1.0f, 1.0f}, {-124.0f, -58.0f}, {216.0f, 80.0f}});
  ui::Panel(e, pill, "IconoMonedas", {{0.0f, 0.5f}, {38.0f, 0.0f}, {52.0f, 52.0f}}, kWhite, false)
      .GetComponent<engine::Image>()
      ->texture = content::CoinTexture();
  controller.TextoMonedasPrin = TextOf(ui::Label(e, pill, "TextoMonedasPrin", {{0.5f, 0.5f}, {30.0f, 0.0f}, {140.0f, 70.0f}},
                                                 "0", 36, ui::palette::kInk, engine::Text::Align::Right));
}

// The age at the top centre: "Día" and the number of days the creature sends, dark on a
// light pill so it reads over every background. Only the number is the creature's.
void BuildAgeBadge(engine::Engine& e, engine::GameObject& canvas, bixoprincipal& creature) {
  engine::GameObject& pill =
      ui::Panel(e, canvas, "PlacaEdad", {{0.5f, 1.0f}, {-10.0f, -130.0f}, {200.0f, 70.0f}}, {1.0f, 0.97f, 0.9f, 0.92f});
  // Turned: after the row of tiles.
  ui::InLandscape(pill, {{0.0f, 1.0f}, {752.0f, -58.0f}, {200.0f, 70.0f}});
  ui::Label(e, pill, "EtiquetaEdad", {{0.0f, 0.5f}, {52.0f, 0.0f}, {80.0f, 60.0f}}, "Día", 36, ui::palette::kInk,
            engine::Text::Align::Right);
  creature.DiasVidaInfo = TextOf(ui::Label(e, pill, "DiasVidaInfo", {{0.0f, 0.5f}, {152.0f, 0.0f}, {96.0f, 60.0f}}, "",
                                           40, ui::palette::kInk, engine::Text::Align::Left));
}

// The name plate on the rug before the creature, and the welcome banner over its head.
void BuildNameAndGreeting(engine::Engine& e, engine::GameObject& canvas, bixoprincipal& creature) {
  engine::GameObject& greeter = e.CreateObject("Saludo");
  auto& saludo = greeter.AddComponent<SaludoCriatura>();
  saludo.Criatura = &creature;
  saludo.Placa = &ui::Panel(e, canvas, "PlacaNombre", {{0.5f, 0.0f}, {0.0f, 316.0f}, {300.0f, 64.0f}},
                            {1.0f, 0.97f, 0.9f, 0.88f});
  // Turned, the creature stands a little left of the middle (see EncuadreCamara).
  constexpr float kCreatureAcross = 0.455f;
  ui::InLandscape(*saludo.Placa, {{kCreatureAcross, 0.0f}, {0.0f, 44.0f}, {300.0f, 64.0f}});
  saludo.Nombre = TextOf(ui::Label(e, *saludo.Placa, "NombreCriatura", {{0.5f, 0.5f}, {0.0f, 0.0f}, {290.0f, 60.0f}}, "",
                                   36, ui::palette::kInk));
  saludo.Cartel = &ui::Panel(e, canvas, "CartelSaludo", {{0.5f, 1.0f}, {0.0f, -232.0f}, {400.0f, 84.0f}},
                             {0.98f, 0.55f, 0.7f, 0.95f});
  ui::InLandscape(*saludo.Cartel, {{kCreatureAcross, 1.0f}, {0.0f, -206.0f}, {400.0f, 84.0f}});
  saludo.TextoCartel = TextOf(ui::Label(e, *saludo.Cartel, "TextoSaludo", {{0.5f, 0.5f}, {0.0f, 0.0f}, {390.0f, 80.0f}},
                                        "", 42));
  // Confetti of three colours, bursting from above the creature and falling round it.
  constexpr Color kColours[] = {{1.0f, 0.8f, 0.2f, 1.0f}, {0.35f, 0.75f, 1.0f, 1.0f}, {0.55f, 0.9f, 0.4f, 1.0f}};
  for (std::size_t i = 0; i < std::size(kColours); ++i) {
    engine::GameObject& burst = e.CreateObject("Confeti" + std::to_string(i + 1));
    burst.transform().SetPosition(kCreaturePosition + glm::vec3(0.0f, 1.6f, -0.6f));
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.color = kColours[i];
    particles.size = 0.16f;
    particles.rate = 24.0f;
    particles.lifetime = 1.8f;
    particles.speed = 1.6f + 0.3f * static_cast<float>(i);
    particles.spread = 2.6f;
    saludo.Confeti.push_back(&particles);
  }
}

// The creature's requests: a thought bubble over its head with the icon of what it needs (and,
// for a sick creature, a line saying medicine helps), two small puffs trailing down to it. A
// tap on it goes where the need is cared for.
void BuildRequest(engine::Engine& e, engine::GameObject& canvas, bixoprincipal& creature, interfacejuegoprin& c,
                  const std::array<std::shared_ptr<engine::Texture>, 5>& icons) {
  namespace pal = ui::palette;
  constexpr Color kRim{0.78f, 0.74f, 0.86f, 1.0f};
  constexpr Color kCloud{1.0f, 1.0f, 1.0f, 0.97f};
  auto& peticion = e.CreateObject("Peticion").AddComponent<PeticionCriatura>();
  peticion.Criatura = &creature;
  peticion.Sala = &c;
  peticion.Iconos = icons;
  engine::GameObject& bubble = ui::Button(e, canvas, "BocadilloPeticion", {{0.0f, 0.0f}, {360.0f, 900.0f}, peticion.Tamano},
                                          "", kRim, engine::UiBinding::To(peticion, "Atiende"));
  peticion.Bocadillo = &bubble;
  peticion.Nube = &ui::Panel(e, bubble, "BocadilloNube", {{0.5f, 0.5f}, {0.0f, 0.0f}, peticion.Tamano}, kCloud);
  // The puffs trail down to the head: from the bubble's foot upright (it floats above, on the
  // right), from its lower right corner turned (it floats on the left).
  ui::InLandscape(ui::Panel(e, bubble, "BocadilloPuff1", {{0.5f, 0.0f}, {-50.0f, -18.0f}, {34.0f, 34.0f}}, kCloud),
                  {{1.0f, 0.0f}, {14.0f, 0.0f}, {34.0f, 34.0f}});
  ui::InLandscape(ui::Panel(e, bubble, "BocadilloPuff2", {{0.5f, 0.0f}, {-74.0f, -44.0f}, {20.0f, 20.0f}}, kCloud),
                  {{1.0f, 0.0f}, {44.0f, -18.0f}, {20.0f, 20.0f}});
  peticion.Icono = ui::Panel(e, bubble, "BocadilloIcono", {{0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}}, kWhite)
                       .GetComponent<engine::Image>();
  peticion.Texto = TextOf(ui::Label(e, bubble, "BocadilloTexto", {{0.5f, 0.0f}, {0.0f, 56.0f}, {270.0f, 88.0f}},
                                    "La medicina le ayuda", 32, pal::kInk));
  auto& pulse = bubble.AddComponent<botonvibra>();
  pulse.Cantidad = 1.05f;
  bubble.SetActive(false);
}

engine::GameObject& BuildGamesPanel(engine::Engine& e, engine::GameObject& canvas, interfacejuegoprin& c) {
  namespace pal = ui::palette;
  // Upright a tall card, the two games one over the other; turned a wide one, side by side.
  engine::GameObject& panel = ui::Panel(e, canvas, "PanelJuegos", {{0.5f, 0.5f}, {0.0f, 60.0f}, {600.0f, 760.0f}}, pal::kPanel);
  ui::InLandscape(panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 480.0f}});
  ui::InLandscape(
      ui::Label(e, panel, "TituloJuegos", {{0.5f, 1.0f}, {0.0f, -80.0f}, {500.0f, 80.0f}}, "Juegos", 60, pal::kInk),
      {{0.5f, 1.0f}, {0.0f, -70.0f}, {500.0f, 80.0f}});
  ui::InLandscape(ui::Button(e, panel, "BotonParejas", {{0.5f, 0.5f}, {0.0f, 110.0f}, {440.0f, 120.0f}}, "Parejas",
                             pal::kAction, engine::UiBinding::To(c, "BotonParejas"), 40),
                  {{0.5f, 0.5f}, {-220.0f, 10.0f}, {400.0f, 130.0f}});
  ui::InLandscape(ui::Button(e, panel, "BotonJuegoJump", {{0.5f, 0.5f}, {0.0f, -50.0f}, {440.0f, 120.0f}}, "Saltos",
                             pal::kWarm, engine::UiBinding::To(c, "BotonJuegoJump"), 40),
                  {{0.5f, 0.5f}, {220.0f, 10.0f}, {400.0f, 130.0f}});
  ui::InLandscape(ui::Button(e, panel, "BotonCierraJuegos", {{0.5f, 0.0f}, {0.0f, 90.0f}, {300.0f, 100.0f}}, "Cerrar",
                             pal::kCancel, engine::UiBinding::To(c, "CierraOpciones"), 36),
                  {{0.5f, 0.0f}, {0.0f, 76.0f}, {300.0f, 100.0f}});
  return panel;
}

}  // namespace

void BuildPrincipalUi(engine::Engine& engine, bixoprincipal& creature) {
  namespace pal = ui::palette;
  const RoomSounds& sounds = Sounds();

  // The room music; the controller mutes it by the player's setting when the room opens.
  engine::GameObject& musica = engine.CreateObject("Musica");
  auto& music = musica.AddComponent<engine::AudioSource>();
  music.clip = content::Music(salas::SalaDe("principal").musica);
  music.loop = true;
  music.volume = 0.6f;
  music.Play();

  engine::GameObject& interface = engine.CreateObject("Interface");
  interface.AddComponent<engine::AudioSource>();
  auto& c = interface.AddComponent<interfacejuegoprin>();
  c.Beep = sounds.beep;
  c.BeepRuidoCompra = sounds.compra;
  c.BeepRuidoCancel = sounds.cancel;
  c.BeepRuidoMagico = sounds.magico;

  c.Fondos = BuildBackdrops(engine);
  // The background the room opens with is painted now rather than in the first frame: the
  // room is built while the window opens, the first frame is waited for.
  content::PaintedBackdrop(content::BackdropName(interfacejuegoprin::FondoInicial(engine.prefs(), c.Fondos.size())));
  c.Casco = &BuildHelmet(engine, creature);
  c.Casco->SetActive(false);
  c.Props = BuildProps(engine);
  for (engine::GameObject* prop : c.Props) prop->SetActive(false);

  engine::GameObject& canvas = ui::Canvas(engine, "CanvasPrincipal");

  // The status tiles, top down: mood, food, bath, sleep and health (the sickness's other
  // side, so that on every tile a full bar is good). The creature sends each its value by
  // name. Their icons, by need, for the creature's requests.
  std::array<std::shared_ptr<engine::Texture>, 5> icons{};
  int index = 0;
  const auto tile = [&](Necesidad n, const char* name, float top, Color color, Symbol symbol) {
    icons[static_cast<std::size_t>(n)] = BuildStatusButton(engine, canvas, name, index++, top, color, symbol);
  };
  tile(Necesidad::Estado, "BtnEstado", 176.0f, {0.88f, 0.33f, 0.5f, 1.0f}, Heart);
  tile(Necesidad::Comida, "BtnComida", 304.0f, {0.92f, 0.5f, 0.12f, 1.0f}, Apple);
  tile(Necesidad::Suciedad, "BtnBanyo", 432.0f, {0.2f, 0.52f, 0.88f, 1.0f}, Drop);
  tile(Necesidad::Suenio, "BtnSuenyo", 560.0f, {0.42f, 0.32f, 0.78f, 1.0f}, Moon);
  tile(Necesidad::Enfermo, "BtnSalud", 688.0f, {0.22f, 0.66f, 0.42f, 1.0f}, Cross);

  BuildCoins(engine, canvas, c);
  BuildAgeBadge(engine, canvas, creature);
  BuildNameAndGreeting(engine, canvas, creature);
  BuildRequest(engine, canvas, creature, c, icons);

  NavButton(engine, canvas, "BotonCocina", 0, 1, 0, "Cocina", pal::kWarm, c, "BotonCocina");
  NavButton(engine, canvas, "BotonBanyo", 1, 1, 1, "Baño", pal::kAction, c, "BotonBanyo");
  NavButton(engine, canvas, "BotonHabita", 2, 1, 2, "Dormir", {0.45f, 0.38f, 0.8f, 1.0f}, c, "BotonHabita");
  NavButton(engine, canvas, "BotonRealidad", 3, 1, 3, "Cámara", {0.15f, 0.62f, 0.62f, 1.0f}, c, "BotonRealidad");
  NavButton(engine, canvas, "BotonJuegos", 0, 0, 4, "Juegos", pal::kPlay, c, "BotonJuegos");
  NavButton(engine, canvas, "BotonTienda", 1, 0, 5, "Tienda", {0.9f, 0.7f, 0.15f, 1.0f}, c, "AbreTienda");
  // Gives a dose of the medicine bought in the shop, with its stock in the corner.
  engine::GameObject& medicina =
      ui::Button(engine, canvas, "BotonMedicina", {{0.0f, 0.0f}, {448.0f, 76.0f}, {160.0f, 108.0f}}, "",
                 {0.85f, 0.4f, 0.55f, 1.0f}, engine::UiBinding::To(c, "AplicaMedicina"), 34);
  NavInLandscape(medicina, 6);
  ui::Label(engine, medicina, "BotonMedicinaTexto", {{0.5f, 0.5f}, {-14.0f, -6.0f}, {130.0f, 60.0f}}, "Cura", 34);
  c.InfoMed = TextOf(ui::Label(engine, medicina, "InfoMed", {{1.0f, 1.0f}, {-24.0f, -24.0f}, {44.0f, 44.0f}}, " ", 32));
  NavButton(engine, canvas, "BotonSalir", 3, 0, 7, "Salir", pal::kCancel, c, "Salir");
  // Why "Cura" did nothing, for a few seconds above the buttons.
  engine::GameObject& aviso =
      ui::Panel(engine, canvas, "AvisoCura", {{0.5f, 0.0f}, {0.0f, 430.0f}, {680.0f, 72.0f}}, pal::kPanel);
  // Turned: over the floor left of the buttons, above the name plate.
  ui::InLandscape(aviso, {{0.0f, 0.0f}, {470.0f, 130.0f}, {680.0f, 72.0f}});
  c.AvisoCura = TextOf(ui::Label(engine, aviso, "AvisoCuraTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 68.0f}}, " ", 28,
                                 pal::kInk));
  aviso.SetActive(false);
  BuildPrincipalShare(engine, canvas);

  c.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", pal::kDimmer);
  c.PanelJuegos = &BuildGamesPanel(engine, canvas, c);
  c.PanelTienda = &BuildShopPanel(engine, canvas, c, {sounds.beep, sounds.compra});
  c.PanelTienda->SetActive(false);
}

}  // namespace scenes
