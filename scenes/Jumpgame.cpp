#include "scenes/Jumpgame.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/PistaUnaVez.h"
#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "minigames/EncuadreSaltos.h"
#include "minigames/GameControl.h"
#include "minigames/GameGUI.h"
#include "minigames/Playermovement.h"
#include "minigames/control.h"
#include "minigames/pajarovuela.h"
#include "minigames/plataformamueve.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/GameMenuBuilder.h"
#include "scenes/PistaBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/GameSounds.h"
#include "scenes/content/JumperContent.h"
#include "scenes/content/Music.h"

namespace scenes {

namespace {

constexpr float kPlano = 12.0f;  // the platforms' depth
constexpr glm::vec3 kInicio{0.0f, 1.0f, kPlano};  // where the jumper starts
// The camera hangs below and in front of the controller, so the jumper climbs in the lower
// half of the view and the platforms ahead show above it.
constexpr glm::vec3 kCamara{0.0f, 4.0f, -23.0f};
// Turned, nearer: 18 units of the climb from top to bottom instead of 27, so the jumper and
// the planks are not specks on a short screen. Before Play it looks higher, so the bounce on
// the meadow stays under the Play button.
constexpr glm::vec3 kCamaraTumbada{0.0f, 3.0f, -16.0f};
constexpr glm::vec3 kCamaraTumbadaInicio{0.0f, 5.5f, -16.0f};
constexpr engine::Color kCielo{0.45f, 0.75f, 0.98f, 1.0f};

// Returns the renderer rather than the object, so a caller can go on to gameObject() or
// transform() in the same expression, as Pajaro does for its parts.
engine::MeshRenderer& Malla(engine::Engine& engine, const char* name, engine::GameObject& parent,
                            std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
  engine::GameObject& o = engine.CreateObject(name, &parent);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {std::move(material)};
  return renderer;
}

// A template that sets no position: whoever calls it has to place the platform.
engine::GameObject& Plataforma(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Plataforma");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::PlankMesh();
  renderer.materials = {content::PlankMaterial()};
  o.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 1.0f}});
  auto& mueve = o.AddComponent<plataformamueve>();
  mueve.MatMovil = content::SlidingPlankMaterial();
  // Every platform starts still, in the plain plank material; the component holds the sliding one
  // ready and has to be enabled before it does its work.
  mueve.SetEnabled(false);
  return o;
}

// Has no collider, unlike the platform, so the jumper's body cannot bump into a star and no
// physics contact will report one.
engine::GameObject& Estrella(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Estrella");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::StarMesh();
  renderer.materials = {content::StarMaterial()};
  return o;
}

// The body sits on the root and the other parts are its children, so moving the root carries the
// whole bird. The beak lies at x = -0.5, so the bird is built facing -x, with its wing and eye at
// negative z, the side towards the camera.
engine::GameObject& Pajaro(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Pajaro");
  auto& body = o.AddComponent<engine::MeshRenderer>();
  body.mesh = content::BirdBody();
  body.materials = {content::BirdMaterial()};
  engine::GameObject& wing = Malla(engine, "Ala", o, content::BirdWing(), content::BirdMaterial()).gameObject();
  wing.transform().SetLocalPosition({0.05f, 0.22f, -0.1f});
  wing.transform().SetLocalEulerAngles({-20.0f, 0.0f, 25.0f});
  Malla(engine, "Pico", o, content::BirdBeak(), content::BeakMaterial()).transform().SetLocalPosition({-0.5f, 0.02f, 0.0f});
  Malla(engine, "OjoPajaro", o, content::BirdBeak(), content::BirdEyeMaterial())
      .transform()
      .SetLocalPosition({-0.3f, 0.12f, -0.25f});
  o.AddComponent<engine::AudioSource>().volume = 0.5f;
  auto& bird = o.AddComponent<pajarovuela>();
  bird.Pio = content::MinigameSounds().pajaro;
  return o;
}

// The meadow the jumper bounces on before Play; it stays where it is.
void BuildMeadow(engine::Engine& engine) {
  engine::GameObject& suelo = engine.CreateObject("Suelo");
  suelo.transform().SetPosition({0.0f, -6.0f, kPlano});
  suelo.transform().SetLocalScale({16.0f, 2.5f, 4.0f});
  auto& renderer = suelo.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::PlankMesh();
  renderer.materials = {content::MeadowMaterial()};
  // The scale applies to the box too: 4 units of height times 2.5 is 10, centred on y = -6, so the
  // top is at y = -1. The jumper starts at y = 1 with a radius of 0.5 and falls 1.5 units onto it.
  suelo.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 1.0f}});
}

// The jumper: a body with gravity and a round collider, the creature riding it.
engine::GameObject& BuildJumper(engine::Engine& engine) {
  const content::GameSounds& sounds = content::MinigameSounds();
  engine::GameObject& o = engine.CreateObject("Saltador");
  o.SetTag("Player");
  o.transform().SetPosition(kInicio);
  auto& body = o.AddComponent<engine::Rigidbody>();
  // With the force of 700 over a 0.02 s step the take-off speed is 9.3 units per second: a
  // bounce of about 4.4 units, enough for the next platform 3 above.
  body.mass = 1.5f;
  o.AddComponent<engine::Collider>(engine::SphereShape{{0.0f, 0.0f, 0.0f}, 0.5f});
  o.AddComponent<engine::AudioSource>();
  auto& movement = o.AddComponent<Playermovement>();
  movement.movementSpeed = 12.0f;
  movement.Salta = sounds.bote;
  movement.SaltaMuelle = sounds.muelle;

  bixoprincipal& creature = BuildCreature(engine, std::string(salas::SalaDe("Jumpgame").criatura));
  engine::GameObject& criatura = creature.gameObject();
  criatura.transform().SetParent(&o.transform(), false);
  // Its feet (a unit below its middle) where the ground ray ends, about the size of a platform.
  criatura.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // The rider keeps its collider for presses; the ground ray skips everything of the jumper's.
  if (auto* animator = criatura.GetComponent<engine::Animator>()) animator->AddBool("Corre");
  criatura.AddComponent<control>();
  return criatura;
}

// How to steer, from the start screen into the first game, under the score: done once the
// player has steered for a moment in play, or a game has ended.
void BuildSteeringHint(engine::Engine& engine, engine::GameObject& canvas) {
  constexpr float kGirado = 1.5f;     // seconds of steering that show the player knows how
  constexpr float kInclinado = 0.2f;  // the sideways tilt, in g, that counts as steering
  PistaUnaVez& pista = BuildPista(engine, canvas, "PistaSaltos", claves::PistaSaltos,
                                  {{0.5f, 1.0f}, {0.0f, -265.0f}, {640.0f, 180.0f}});
  engine::Engine* e = &engine;
  auto girado = std::make_shared<float>(0.0f);
  pista.Pasos = {{"Para moverte, inclina el móvil o mantén pulsado un lado de la pantalla. "
                  "En el ordenador: las flechas del teclado.",
                  [e, girado] {
                    if (GameControl::gameState == GameState::gameover) return true;
                    if (GameControl::gameState != GameState::playing) return false;
                    if (std::abs(e->input().Acceleration().x) > kInclinado) *girado += e->time().DeltaTime();
                    return *girado >= kGirado;
                  }}};
}

}  // namespace

void BuildJumpgame(engine::Engine& engine) {
  namespace pal = ui::palette;
  const content::GameSounds& sounds = content::MinigameSounds();

  engine::GameObject& musica = engine.CreateObject("Musica");
  auto& music = musica.AddComponent<engine::AudioSource>();
  music.clip = content::Music(salas::SalaDe("Jumpgame").musica);
  music.loop = true;
  music.volume = 0.5f;
  music.Play();

  BuildMeadow(engine);
  engine::GameObject& jugador = BuildJumper(engine);

  engine::GameObject& controlador = engine.CreateObject("Control");
  controlador.transform().SetPosition({0.0f, 0.0f, kPlano});
  controlador.AddComponent<engine::AudioSource>();
  auto& game = controlador.AddComponent<GameControl>();
  game.platformPrefab = Plataforma;
  game.Estrellas = Estrella;
  game.Pajaro = Pajaro;
  game.Secae = sounds.caida;

  engine::GameObject& cameraObject = engine.CreateObject("Main Camera", &controlador);
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetLocalPosition(kCamara);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  camera.narrowestAspect = 9.0f / 16.0f;
  camera.farClip = 200.0f;
  camera.backgroundColor = kCielo;
  cameraObject.AddComponent<engine::AudioSource>();
  auto& encuadre = cameraObject.AddComponent<EncuadreSaltos>();
  encuadre.Tumbada = kCamaraTumbada;
  encuadre.TumbadaInicio = kCamaraTumbadaInicio;
  auto& gui = cameraObject.AddComponent<GameGUI>();
  gui.Jugador = &jugador;
  gui.SMonedas = sounds.monedas;

  // The screen: the live score with the best under it, the Play button, and the end panel
  // over a dimmer.
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasJump");
  gui.Marcador = ui::Label(engine, canvas, "Marcador", {{0.5f, 1.0f}, {0.0f, -80.0f}, {400.0f, 110.0f}}, "0", 84,
                           {1.0f, 1.0f, 1.0f, 1.0f})
                     .GetComponent<engine::Text>();
  gui.RecordVivo = ui::Label(engine, canvas, "RecordVivo", {{0.5f, 1.0f}, {0.0f, -160.0f}, {400.0f, 56.0f}}, "Récord 0",
                             40, {1.0f, 0.95f, 0.55f, 1.0f})
                       .GetComponent<engine::Text>();
  game.BtnPlay = &ui::Button(engine, canvas, "BtnPlay", {{0.5f, 0.5f}, {0.0f, 120.0f}, {380.0f, 150.0f}}, "Jugar",
                             pal::kPlay, engine::UiBinding::To(game, "BotonPlay"), 64);
  // Turned, above the bouncing jumper as upright, a little flatter on the shorter screen.
  ui::InLandscape(*game.BtnPlay, {{0.5f, 0.5f}, {0.0f, 70.0f}, {380.0f, 130.0f}});
  gui.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", {0.0f, 0.0f, 0.0f, 0.55f});
  // Upright the end panel is a column: title, the four lines, the record, the buttons. Turned
  // it is wide: the lines on the left, the record and the buttons stacked on the right.
  engine::GameObject& panel =
      ui::Panel(engine, canvas, "PanelFin", {{0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 840.0f}}, pal::kPanel);
  ui::InLandscape(panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 560.0f}});
  gui.PanelFin = &panel;
  ui::InLandscape(
      ui::Label(engine, panel, "TituloFin", {{0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 90.0f}}, "¡Te caíste!", 60, pal::kInk),
      {{0.5f, 1.0f}, {0.0f, -70.0f}, {960.0f, 90.0f}});
  // One line each: what it is on the left, its number on the right.
  const auto linea = [&](const char* etiqueta, const char* valor, const char* texto, float y, float yTumbado,
                         engine::Color color) {
    ui::InLandscape(ui::Label(engine, panel, etiqueta, {{0.5f, 1.0f}, {-100.0f, y}, {320.0f, 70.0f}}, texto, 44,
                              pal::kInk, engine::Text::Align::Left),
                    {{0.5f, 1.0f}, {-330.0f, yTumbado}, {320.0f, 70.0f}});
    engine::GameObject& numero =
        ui::Label(engine, panel, valor, {{0.5f, 1.0f}, {150.0f, y}, {240.0f, 80.0f}}, "0", 60, color);
    ui::InLandscape(numero, {{0.5f, 1.0f}, {-60.0f, yTumbado}, {240.0f, 80.0f}});
    return numero.GetComponent<engine::Text>();
  };
  gui.ScorePan = linea("EtiquetaScore", "ScorePan", "Puntos", -185.0f, -170.0f, pal::kInk);
  gui.BestScorePan = linea("EtiquetaBest", "BestScorePan", "Récord", -270.0f, -255.0f, pal::kInk);
  gui.MonedasPan =
      linea("EtiquetaMonedas", "MonedasPan", "Monedas", -355.0f, -340.0f, {0.85f, 0.55f, 0.05f, 1.0f});
  gui.MonederoPan = linea("EtiquetaMonedero", "MonederoPan", "Tus monedas", -440.0f, -425.0f, pal::kInk);
  gui.NewRecordTxt = &ui::Label(engine, panel, "NewRecordTxt", {{0.5f, 1.0f}, {0.0f, -530.0f}, {560.0f, 80.0f}},
                                "¡Nuevo récord!", 52, {0.9f, 0.25f, 0.45f, 1.0f});
  ui::InLandscape(*gui.NewRecordTxt, {{0.5f, 1.0f}, {290.0f, -170.0f}, {440.0f, 80.0f}});
  ui::InLandscape(ui::Button(engine, panel, "BtnReinicia", {{0.5f, 0.0f}, {-140.0f, 110.0f}, {250.0f, 120.0f}},
                             "Otra vez", pal::kPlay, engine::UiBinding::To(gui, "Reinicia"), 44),
                  {{0.5f, 0.0f}, {290.0f, 230.0f}, {380.0f, 110.0f}});
  ui::InLandscape(ui::Button(engine, panel, "BtnSalir", {{0.5f, 0.0f}, {140.0f, 110.0f}, {250.0f, 120.0f}}, "Salir",
                             pal::kWarm, engine::UiBinding::To(gui, "Salir"), 44),
                  {{0.5f, 0.0f}, {290.0f, 90.0f}, {380.0f, 110.0f}});
  gui.Loading = &ui::Label(engine, canvas, "Loading", {{0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 100.0f}}, "Cargando...", 56);
  gui.Loading->SetActive(false);

  BuildSteeringHint(engine, canvas);

  // The pause menu over the game; "Salir" leaves the way the back key does.
  GameMenuParts menu = BuildGameMenu(engine, [&gui] { gui.Salir(); });
  gui.Menu = menu.menu;
}

}  // namespace scenes
