#include "scenes/Juegoparejas.h"

#include <string>

#include "core/ClavesGuardadas.h"
#include "core/PistaUnaVez.h"
#include "core/Salas.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "minigames/EncuadreParejas.h"
#include "minigames/animabixojuego.h"
#include "minigames/ficha.h"
#include "minigames/gamemanager.h"
#include "scenes/AvatarBuilder.h"
#include "scenes/GameMenuBuilder.h"
#include "scenes/PistaBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/GameSounds.h"
#include "scenes/content/Music.h"
#include "scenes/content/PairsContent.h"

namespace scenes {

namespace {

constexpr int kColumnas = 4;
constexpr int kFilas = 5;
constexpr float kPaso = 1.6f;  // tile pitch on the table
constexpr float kFilaArriba = 3.4f;  // z of the top row
// The camera looks straight down from this height; taps reach 20 units, the tiles lie at 0.
constexpr glm::vec3 kCamara{0.0f, 12.0f, -1.6f};

// The camera above the table, looking down with the screen's top towards +z.
engine::GameObject& BuildCamera(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetPosition(kCamara);
  o.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto& camera = o.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  camera.narrowestAspect = 9.0f / 16.0f;  // the whole board on a tall phone
  camera.backgroundColor = {0.12f, 0.36f, 0.26f, 1.0f};
  // The won tiles fly up towards a point just under the lens; nothing more than 4 units above
  // the table is drawn, so each one grows by half at most and is gone before it can fill the
  // screen. Taps start at this plane too and still reach 20 units, well past the table.
  camera.nearClip = kCamara.y - 4.0f;
  return o;
}

// The baize: wide enough to fill the view, with a collider so taps between tiles land on it.
void BuildTable(engine::Engine& engine) {
  engine::GameObject& fondo = engine.CreateObject("Fondo");
  fondo.transform().SetPosition({0.0f, -0.3f, -1.6f});
  fondo.transform().SetLocalScale({14.0f, 0.2f, 20.0f});
  auto& renderer = fondo.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::TileMesh();
  renderer.materials = {content::Baize()};
  fondo.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.4f, 0.12f, 1.4f}});
  // A wider cloth under it, seen only past the table's sides on a turned screen.
  engine::GameObject& lejos = engine.CreateObject("FondoLejos");
  lejos.transform().SetPosition({0.0f, -0.6f, -1.6f});
  lejos.transform().SetLocalScale({40.0f, 0.2f, 20.0f});
  auto& lejano = lejos.AddComponent<engine::MeshRenderer>();
  lejano.mesh = content::TileMesh();
  lejano.materials = {content::Baize()};
}

// Tile n: a slab with the patterned back, its collider, and the face "Plane" as its first
// child on the slab's upper side, with a collider of its own just outside the slab. Face down
// the slab turns over and hides the face beneath it, so a tap meets the slab; face up the
// face is nearest the camera.
void BuildTile(engine::Engine& engine, int n, glm::vec3 position) {
  engine::GameObject& tile = engine.CreateObject("Ficha" + std::to_string(n));
  tile.transform().SetPosition(position);
  // A quarter turn about the vertical: a square tile looks the same, and its face-down pose
  // then has more than one quaternion component for the idle rocking to lean.
  tile.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  auto& renderer = tile.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::TileMesh();
  renderer.materials = {content::TileBack()};
  tile.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.0f, 0.0f}, {1.4f, 0.12f, 1.4f}});

  engine::GameObject& face = engine.CreateObject("Plane", &tile);
  face.transform().SetLocalPosition({0.0f, 0.065f, 0.0f});
  // Turned so that it reads upright once the tile lies face up.
  face.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto& faceRenderer = face.AddComponent<engine::MeshRenderer>();
  faceRenderer.mesh = content::FaceMesh();
  faceRenderer.materials = {content::PairFaces().front()};
  face.AddComponent<engine::Collider>(engine::BoxShape{{0.0f, 0.02f, 0.0f}, {1.4f, 0.02f, 1.4f}});

  tile.AddComponent<ficha>();
}

// The board's extent on the table: the tiles' centres and half a tile round them.
constexpr float kMedioAncho = (kColumnas - 1) * 0.5f * kPaso + 0.7f;
constexpr float kAbajo = kFilaArriba - (kFilas - 1) * kPaso - 0.7f;
constexpr float kArriba = kFilaArriba + 0.7f;

void BuildTiles(engine::Engine& engine) {
  int n = 1;
  for (int fila = 0; fila < kFilas; ++fila) {
    for (int col = 0; col < kColumnas; ++col) {
      const float x = (static_cast<float>(col) - (kColumnas - 1) * 0.5f) * kPaso;
      BuildTile(engine, n++, {x, 0.0f, kFilaArriba - static_cast<float>(fila) * kPaso});
    }
  }
}

}  // namespace

void BuildJuegoparejas(engine::Engine& engine) {
  engine::GameObject& camara = BuildCamera(engine);
  BuildTable(engine);
  BuildTiles(engine);
  // The player's creature lies below the tiles looking up at the player; its up is the
  // screen's top.
  animabixojuego& avatar = BuildAvatar(engine, {0.0f, 0.6f, -6.1f}, {-90.0f, 180.0f, 0.0f});
  // Turned screens frame the board afresh.
  auto& encuadre = camara.AddComponent<EncuadreParejas>();
  encuadre.Camara = &camara;
  encuadre.Avatar = &avatar.gameObject();
  encuadre.TableroMin = {-kMedioAncho, kAbajo};
  encuadre.TableroMax = {kMedioAncho, kArriba};

  const content::GameSounds& sounds = content::MinigameSounds();
  engine::GameObject& musica = engine.CreateObject("Musica");
  auto& music = musica.AddComponent<engine::AudioSource>();
  music.clip = content::Music(salas::SalaDe("juegoparejas").musica);
  music.loop = true;
  music.volume = 0.5f;
  music.Play();

  // The overlay that darkens the table when the game ends; clear until then.
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasParejas");
  engine::GameObject& fundido = ui::FullScreen(engine, canvas, "Fundido", {0.08f, 0.04f, 0.16f, 0.0f});

  engine::GameObject& manager = engine.CreateObject("GameManager");
  manager.AddComponent<engine::AudioSource>();
  auto& g = manager.AddComponent<gamemanager>();
  g.SPulsa = sounds.gira;
  g.SError = sounds.error;
  g.SPareja = sounds.pareja;
  g.SGanada = sounds.ganada;
  g.Marcador.background = {0.12f, 0.09f, 0.22f, 0.9f};
  g.MarcadorTxt = content::ScorePlate();
  // The end screen: dark ink on a pale panel over the dimmed table.
  g.Cartel.background = ui::palette::kPanel;
  g.Cartel.textColor = ui::palette::kInk;
  g.ColorJugar = ui::palette::kPlay;
  g.ColorSalir = ui::palette::kWarm;
  g.Fundido = &fundido;
  g.ColorFunde = {0.08f, 0.04f, 0.16f, 0.72f};
  g.CaraFicha = content::PairFaces();

  // The game's goal, along the bottom under the tiles and below the pet's eyes, until the first
  // pair is found.
  // Turned, the creature stands right of the board: the card goes above it, under the pause button.
  PistaUnaVez& pista = BuildPista(engine, canvas, "PistaParejas", claves::PistaParejas,
                                  {{0.5f, 0.0f}, {0.0f, 90.0f}, {640.0f, 150.0f}},
                                  {{1.0f, 1.0f}, {-240.0f, -215.0f}, {460.0f, 170.0f}});
  pista.Pasos = {{"Busca las parejas: toca dos fichas; si son iguales, se quedan boca arriba.",
                  [&g] { return g.Aciertos > 0; }}};

  // The pause menu. "Salir" leaves the way the back key does, paying the score once, and
  // goes straight back to the room.
  GameMenuParts menu = BuildGameMenu(engine, [&g] {
    g.Salir();
    g.Sal();
  });
  g.Menu = menu.menu;
}

}  // namespace scenes
