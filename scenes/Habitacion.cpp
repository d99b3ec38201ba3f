#include "scenes/Habitacion.h"

#include <string>

#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "rooms/InterfaceHabitacion.h"
#include "rooms/SigueEnPantalla.h"
#include "scenes/CareRoomKit.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/BedroomContent.h"
#include "scenes/content/CareMeshes.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Music.h"
#include "scenes/content/RoomSounds.h"

// A dark, calm room: the creature asleep on its bed in the middle, its rest over its head, a
// night light glowing on the bedside table, the way back top-left.

namespace scenes {

namespace {

using engine::Color;

constexpr glm::vec3 kCama{0.0f, 0.0f, 0.8f};

void BuildBed(engine::Engine& engine) {
  engine::GameObject& cama = engine.CreateObject("Cama");
  cama.transform().SetPosition(kCama);
  const auto box = content::Keep(content::MakeRoundedBox("CajaCama", glm::vec3(0.5f), 0.08f, 3));
  const auto wood = content::Flat("MatCama", {0.55f, 0.36f, 0.26f, 1.0f});
  content::Piece(engine, "Armazon", cama, box, wood, {0.0f, 0.3f, 0.0f}, {4.4f, 0.6f, 3.2f});
  content::Piece(engine, "Cabecero", cama, box, wood, {0.0f, 1.2f, 1.6f}, {4.6f, 2.4f, 0.25f});
  content::Piece(engine, "Colchon", cama, box, content::Flat("MatColchon", {0.92f, 0.92f, 0.98f, 1.0f}),
                 {0.0f, 0.72f, 0.0f}, {4.2f, 0.3f, 3.0f});
  auto quilt = content::Flat("MatEdredon", {1.0f, 1.0f, 1.0f, 1.0f}, content::Quilt());
  quilt->mainTextureScale = {2.0f, 2.0f};
  content::Piece(engine, "Edredon", cama, box, quilt, {0.0f, 0.9f, -0.55f}, {4.3f, 0.18f, 1.95f});
  content::Piece(engine, "Almohada", cama, content::Keep(content::MakeEllipsoid("Almohada", {0.5f, 0.5f, 0.5f})),
                 content::Flat("MatAlmohada", {0.98f, 0.97f, 1.0f, 1.0f}), {0.0f, 1.05f, 1.05f}, {2.0f, 0.45f, 0.9f});
}

void BuildNightLight(engine::Engine& engine) {
  engine::GameObject& mesa = engine.CreateObject("Mesilla");
  mesa.transform().SetPosition({-3.1f, 0.0f, 1.4f});
  const auto box = content::Keep(content::MakeRoundedBox("CajaMesilla", glm::vec3(0.5f), 0.06f, 3));
  content::Piece(engine, "Mueble", mesa, box, content::Flat("MatMesilla", {0.45f, 0.3f, 0.22f, 1.0f}), {0.0f, 0.6f, 0.0f},
                 {1.2f, 1.2f, 1.0f});
  const auto pie = content::Keep(content::MakeCylinder("PieLampara", 0.5f, 0.3f, 1.0f, 16));
  content::Piece(engine, "PieLamparita", mesa, pie, content::Flat("MatPieLampara", {0.85f, 0.8f, 0.7f, 1.0f}),
                 {0.0f, 1.45f, 0.0f}, {0.3f, 0.5f, 0.3f});
  content::Piece(engine, "Luz", mesa, content::Keep(content::MakeEllipsoid("LuzNoche", glm::vec3(0.5f), 12, 16)),
                 content::Flat("MatLuz", {1.0f, 0.88f, 0.55f, 1.0f}), {0.0f, 1.95f, 0.0f}, glm::vec3(0.6f));
  // The glow round it, soft and see-through.
  content::Piece(engine, "Halo", mesa, content::Keep(content::MakeEllipsoid("Halo", glm::vec3(0.5f), 12, 16)),
                 content::Flat("MatHalo", {1.0f, 0.85f, 0.45f, 0.18f}), {0.0f, 1.95f, 0.0f}, glm::vec3(1.5f));
}

}  // namespace

void BuildHabitacion(engine::Engine& engine) {
  engine::Camera& camera = BuildRoomCamera(engine);
  camera.backgroundColor = {0.05f, 0.05f, 0.14f, 1.0f};

  engine::GameObject& suelo = engine.CreateObject("Suelo");
  suelo.transform().SetPosition({0.0f, -0.25f, 5.0f});
  auto floor = content::Flat("MatSueloDormitorio", {1.0f, 1.0f, 1.0f, 1.0f}, content::BedroomFloor());
  floor->mainTextureScale = {8.0f, 8.0f};
  content::Piece(engine, "Tablas", suelo, content::Keep(content::MakeBox("SueloDormitorio", glm::vec3(1.0f))), floor,
                 {0.0f, 0.0f, 0.0f}, {40.0f, 0.5f, 40.0f});
  BuildBackdrop(engine, "FondoDormitorio", content::BedroomWall());
  BuildBed(engine);
  BuildNightLight(engine);
  BuildRoomMusic(engine, content::Music(salas::SalaDe("habitacion").musica)).GetComponent<engine::AudioSource>()->volume = 0.45f;

  bixoprincipal& creature = BuildCreature(engine, std::string(salas::SalaDe("habitacion").criatura));
  // Curled up on the quilt.
  creature.transform().SetPosition(kCama + glm::vec3(0.0f, 2.0f, -0.3f));

  // Its rest, over its head: a moon and the number.
  engine::GameObject& etiqueta = engine.CreateObject("EtiquetaSuenio", &creature.gameObject());
  auto& rect = etiqueta.AddComponent<engine::RectTransform>();
  rect.size = {170.0f, 76.0f};
  etiqueta.AddComponent<SigueEnPantalla>().desplaza = {0.0f, 1.7f, 0.0f};
  auto& badge = etiqueta.AddComponent<engine::Image>();
  badge.color = {0.1f, 0.12f, 0.3f, 0.75f};
  badge.rounded = true;
  ui::Panel(engine, etiqueta, "IconoSuenio", {{0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f}}, {1.0f, 1.0f, 1.0f, 1.0f}, false)
      .GetComponent<engine::Image>()
      ->texture = content::MoonIcon();
  engine::GameObject& info = ui::Label(engine, etiqueta, "InfoSuenio", {{0.5f, 0.5f}, {28.0f, 0.0f}, {100.0f, 70.0f}}, "",
                                       40, {1.0f, 0.95f, 0.75f, 1.0f});
  creature.InfoSuenio = info.GetComponent<engine::Text>();

  // A yawn as it settles, then soft snores; and a few z's drifting up.
  const content::CareSounds& sounds = content::CareRoomSounds();
  engine::GameObject& sueno = engine.CreateObject("Ronquidos");
  auto& ronquido = sueno.AddComponent<engine::AudioSource>();
  ronquido.clip = sounds.ronquido;
  ronquido.loop = true;
  ronquido.volume = 0.35f;
  ronquido.Play();
  sueno.AddComponent<engine::AudioSource>().PlayOneShot(sounds.bostezo);
  engine::GameObject& zetas = engine.CreateObject("Zetas");
  zetas.transform().SetPosition(creature.transform().Position() + glm::vec3(0.6f, 0.9f, -0.4f));
  auto& z = zetas.AddComponent<engine::ParticleSystem>();
  z.color = {0.8f, 0.85f, 1.0f, 0.7f};
  z.rate = 1.2f;
  z.speed = 0.5f;
  z.spread = 0.3f;
  z.size = 0.25f;
  z.lifetime = 2.5f;
  z.SetEmission(true);

  engine::GameObject& interface = engine.CreateObject("Interface");
  interface.AddComponent<engine::AudioSource>();
  auto& c = interface.AddComponent<InterfaceHabitacion>();
  c.Beep = sounds.beep;
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasHabitacion");
  ui::Button(engine, canvas, "BotonVolver", {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 96.0f}}, "Volver",
             {0.45f, 0.38f, 0.8f, 1.0f}, engine::UiBinding::To(c, "BotonSalir"));
  c.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", ui::palette::kDimmer);
}

}  // namespace scenes
