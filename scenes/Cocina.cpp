#include "scenes/Cocina.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Comidas.h"
#include "core/PistaUnaVez.h"
#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "feedback/botonvibra.h"
#include "rooms/SigueEnPantalla.h"
#include "rooms/bandejacocina.h"
#include "rooms/interfacecocina.h"
#include "rooms/objetoinfla.h"
#include "scenes/CareRoomKit.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/PistaBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/CareMeshes.h"
#include "scenes/content/KitchenContent.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Music.h"
#include "scenes/content/RoomSounds.h"

// Layout of the 720x1280 portrait screen, from the top down: the way back top-left, the
// fullness top centre, the coins top-right; two rows of buy buttons, one per food with its
// price; the creature in the middle; the tray along the bottom with the food in the middle
// right under the creature's mouth and a stock count on each food.
// Turned (1280x640), the top row stays and the buy buttons run in one row under it; the
// creature stands clear in the middle with the first hint on its left and the reasons a food
// was not sold on its right, both above the tray.

namespace scenes {

namespace {

using engine::Color;

// Where the tray and the creature stand. The foods are turned to face the camera, so their
// own -z runs up the room towards the creature: thrown from the tray they pass z = 2 at its
// mouth, where it chews, and go on out of sight behind it.
constexpr glm::vec3 kBandeja{0.0f, -0.45f, -4.6f};
constexpr glm::vec3 kCriaturaCocina{0.0f, 1.0f, 2.6f};
constexpr float kSeparacion = 1.5f;   // tray units between foods
constexpr float kInclinacion = 12.0f;  // the throw's aim, degrees below the foods' own up-and-away

void BuildKitchen(engine::Engine& engine) {
  engine::GameObject& suelo = engine.CreateObject("Suelo");
  suelo.transform().SetPosition({0.0f, -1.25f, 4.0f});
  suelo.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {40.0f, 0.5f, 40.0f}});
  auto floorMaterial = content::Flat("MatSueloCocina", {1.0f, 1.0f, 1.0f, 1.0f}, content::KitchenFloor());
  floorMaterial->mainTextureScale = {12.0f, 12.0f};
  content::Piece(engine, "Baldosas", suelo, content::Keep(content::MakeBox("SueloCaja", glm::vec3(1.0f))),
                 floorMaterial, {0.0f, 0.0f, 0.0f}, {40.0f, 0.5f, 40.0f});
  BuildBackdrop(engine, "FondoCocina", content::KitchenWall());
}

void BuildTray(engine::Engine& engine) {
  engine::GameObject& bandeja = engine.CreateObject("Bandeja");
  bandeja.transform().SetPosition(kBandeja);
  bandeja.AddComponent<bandejacocina>();
  const auto& foods = comidas::kComidas;
  content::BuildTrayLooks(engine, bandeja, kSeparacion * static_cast<float>(foods.size()) + 0.6f);
  const content::CareSounds& sounds = content::CareRoomSounds();
  const float first = -kSeparacion * static_cast<float>(foods.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < foods.size(); ++i) {
    engine::GameObject& item = engine.CreateObject(std::string(foods[i].nombre), &bandeja);
    item.transform().SetLocalPosition({first + kSeparacion * static_cast<float>(i), 0.06f, 0.0f});
    item.transform().SetLocalEulerAngles({kInclinacion, 180.0f, 0.0f});
    item.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.42f, 0.0f}, {1.1f, 0.95f, 1.0f}});
    item.AddComponent<engine::AudioSource>();
    content::BuildFoodLooks(engine, foods[i].nombre, item);

    // The stock count rides under the food, on the tray's front edge.
    engine::GameObject& canvas = engine.CreateObject("CanvasInfo" + std::string(foods[i].nombre), &item);
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.size = {90.0f, 44.0f};
    canvas.AddComponent<SigueEnPantalla>().desplaza = {0.0f, -0.22f, -0.7f};
    auto& info = canvas.AddComponent<engine::Text>();
    info.fontSize = 34;
    info.color = {1.0f, 1.0f, 1.0f, 1.0f};

    auto& food = item.AddComponent<objetoinfla>();
    food.Info = &info;
    food.Lanza = sounds.lanza;
    food.NoJambre = sounds.noHambre;
  }
}

// What the tray is for, until a food has been thrown: the ring sits on the food in the middle.
void BuildKitchenHint(engine::Engine& engine, engine::GameObject& canvas) {
  PistaUnaVez& pista = BuildPista(engine, canvas, "PistaCocina", claves::PistaCocina,
                                  {{0.5f, 1.0f}, {0.0f, -525.0f}, {640.0f, 180.0f}},
                                  {{0.0f, 1.0f}, {250.0f, -365.0f}, {460.0f, 230.0f}});
  engine::Engine* e = &engine;
  const auto comidas = [e] { return e->FindAll<objetoinfla>(); };
  pista.Pasos = {{"Toca la comida del centro para lanzársela; desliza la bandeja para elegir otra. "
                  "El número de la manzana: lo llena que está.",
                  [comidas] {
                    for (const objetoinfla* f : comidas()) {
                      if (f->Mueve != 0) return true;
                    }
                    return false;
                  },
                  [comidas]() -> std::optional<glm::vec2> {
                    for (const objetoinfla* f : comidas()) {
                      if (std::abs(f->transform().Position().x) < objetoinfla::kMitad) {
                        return PistaUnaVez::EnPantalla(f->gameObject());
                      }
                    }
                    return std::nullopt;
                  },
                  260.0f}};
}

void BuildKitchenUi(engine::Engine& engine, interfacecocina& c) {
  namespace pal = ui::palette;
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasCocina");
  ui::Button(engine, canvas, "BotonVolver", {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 96.0f}}, "Volver", pal::kWarm,
             engine::UiBinding::To(c, "BotonSalir"));

  // Fullness: an apple badge whose number throbs while the creature is full.
  engine::GameObject& badge = ui::Panel(engine, canvas, "PanelComida", {{0.5f, 1.0f}, {0.0f, -70.0f}, {190.0f, 96.0f}},
                                        {1.0f, 0.97f, 0.9f, 0.92f});
  ui::Panel(engine, badge, "IconoComida", {{0.0f, 0.5f}, {44.0f, 0.0f}, {62.0f, 62.0f}}, {1.0f, 1.0f, 1.0f, 1.0f}, false)
      .GetComponent<engine::Image>()
      ->texture = FoodIcon();
  engine::GameObject& comida =
      ui::Label(engine, badge, "ComidaInfo", {{0.5f, 0.5f}, {34.0f, 0.0f}, {110.0f, 80.0f}}, "0", 44, pal::kInk);
  auto& vibra = comida.AddComponent<botonvibra>();
  vibra.Cantidad = 1.2f;
  vibra.SetEnabled(false);
  c.ComidaInfo = comida.GetComponent<engine::Text>();
  c.MonedasInfo = &BuildCoinPill(engine, canvas, "MonedasInfo");

  // The buy buttons: four above three, each with its food's name and price.
  const auto& foods = comidas::kComidas;
  for (std::size_t i = 0; i < foods.size(); ++i) {
    const int row = i < 4 ? 0 : 1;
    const int inRow = row == 0 ? 4 : 3;
    const int col = row == 0 ? static_cast<int>(i) : static_cast<int>(i) - 4;
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.0f) * 172.0f;
    const std::string name(foods[i].etiqueta.empty() ? foods[i].nombre : foods[i].etiqueta);
    const content::FoodLooks* looks = content::LooksOfFood(foods[i].nombre);
    const Color color = looks ? looks->button : pal::kAction;
    engine::GameObject& boton = ui::Button(
        engine, canvas, "Boton" + std::string(foods[i].compra),
        {{0.5f, 1.0f}, {x, -186.0f - 100.0f * static_cast<float>(row)}, {160.0f, 96.0f}},
        name + "\n" + std::to_string(foods[i].precio), color, engine::UiBinding::To(c, std::string(foods[i].compra)),
        // A long name ("Hamburguesa") in a smaller type, so it fits its button.
        name.size() > 9 ? 22 : 28);
    // Turned, all in one row under the top bar.
    const float enFila = (static_cast<float>(i) - static_cast<float>(foods.size() - 1) / 2.0f) * 172.0f;
    ui::InLandscape(boton, {{0.5f, 1.0f}, {enFila, -186.0f}, {160.0f, 96.0f}});
    engine::GameObject* texto = engine.FindIncludingInactive(boton.Name() + "Texto");
    c.Precios.push_back({foods[i].nombre, boton.GetComponent<engine::Image>(),
                         texto ? texto->GetComponent<engine::Text>() : nullptr, color});
  }
  // Under the buy buttons: why a food was not sold, and a new player's first hint.
  c.Aviso = &BuildAvisoBreve(engine, canvas, "AvisoCocina", {{0.5f, 1.0f}, {0.0f, -380.0f}, {660.0f, 76.0f}},
                             ui::Place{{1.0f, 1.0f}, {-250.0f, -330.0f}, {460.0f, 110.0f}});
  BuildKitchenHint(engine, canvas);
  c.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", pal::kDimmer);
}

}  // namespace

void BuildCocina(engine::Engine& engine) {
  BuildRoomCamera(engine);
  BuildKitchen(engine);
  bixoprincipal& creature = BuildCreature(engine, std::string(salas::SalaDe("cocina").criatura));
  creature.transform().SetPosition(kCriaturaCocina);
  creature.RuidoMastica = content::CareRoomSounds().bocado;
  BuildRoomMusic(engine, content::Music(salas::SalaDe("cocina").musica));

  engine::GameObject& interface = engine.CreateObject("Interface");
  interface.AddComponent<engine::AudioSource>();
  auto& c = interface.AddComponent<interfacecocina>();
  const content::CareSounds& sounds = content::CareRoomSounds();
  c.Beep = sounds.beep;
  c.CompraFail = sounds.sinMonedas;
  c.CompraOk = sounds.compra;
  c.CerrarMenu = sounds.cerrar;
  c.Comida100 = sounds.lleno;

  BuildTray(engine);
  BuildKitchenUi(engine, c);
}

}  // namespace scenes
