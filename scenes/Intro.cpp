#include "scenes/Intro.h"

#include <memory>

#include "core/Salas.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "hub/MascotaMenu.h"
#include "hub/menuini.h"
#include "scenes/IntroOptions.h"
#include "scenes/AdPresenterBuilder.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/IntroShop.h"
#include "scenes/IntroCopias.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/CreatureMoodLooks.h"
#include "scenes/content/Music.h"
#include "scenes/content/Sounds.h"

namespace scenes {

namespace {

using ui::Place;
namespace palette = ui::palette;

constexpr engine::Color kCielo{0.42f, 0.72f, 0.94f, 1.0f};
constexpr engine::Color kColina{0.52f, 0.80f, 0.42f, 1.0f};
constexpr engine::Color kOro{0.99f, 0.80f, 0.22f, 1.0f};
constexpr engine::Color kOroOscuro{0.92f, 0.63f, 0.10f, 1.0f};
constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kSombra{0.10f, 0.20f, 0.35f, 0.45f};
constexpr engine::Color kApagado{0.62f, 0.62f, 0.66f, 1.0f};
constexpr engine::Color kCargando{0.05f, 0.05f, 0.10f, 0.85f};

// Where the switch's knob sits when the music is on; off, it mirrors to the left.
constexpr float kPomoX = 42.0f;

std::shared_ptr<const engine::AudioClip> Click() {
  static const auto clip = [] {
    content::Tone tone;
    tone.name = "Beep";
    tone.seconds = 0.08f;
    tone.startHz = 1250.0f;
    tone.middleHz = 950.0f;
    tone.endHz = 760.0f;
    tone.volume = 0.45f;
    tone.harmonics = 0.3f;
    return std::make_shared<const engine::AudioClip>(content::Synthesise(tone));
  }();
  return clip;
}

// A round image: a square rounded image draws as a circle.
engine::GameObject& Circle(engine::Engine& e, engine::GameObject& parent, std::string name, glm::vec2 anchor,
                           glm::vec2 position, float diameter, engine::Color color) {
  return ui::Panel(e, parent, std::move(name), {anchor, position, {diameter, diameter}}, color, true);
}

// The player's own pet between the title and Play, standing in the sky before the hill:
// the room creature's body and pose, dressed from the stored genome, breathing, blinking and
// hopping when tapped. It has none of the room's rules.
void Mascota(engine::Engine& e) {
  engine::GameObject& o = e.CreateObject("Mascota");
  o.transform().SetPosition({0.0f, 0.55f, 6.0f});
  o.transform().SetLocalEulerAngles(kCreatureEuler);
  o.transform().SetLocalScale(glm::vec3(2.8f));
  const CreatureBody body = BuildCreatureBody(e, o);
  o.AddComponent<engine::Collider>(engine::SphereShape{{0.0f, 0.0f, 0.0f}, 0.26f});
  auto& animator = o.AddComponent<engine::Animator>();
  animator.AddState({"Idle", 2.0f, true, "idle", ""});
  animator.AddState({"A_Salta", 0.6f, false, "accion", "Idle"});
  o.AddComponent<engine::AudioSource>();
  auto& pet = o.AddComponent<MascotaMenu>();
  pet.Aspectos = content::BodyMeshes();
  pet.Pieles = content::SkinTextures();
  pet.txOjos = content::EyeTextures();
  pet.matOjos = body.eyes;
  pet.Meshgato = body.body;
  pet.anim = &animator;
  pet.RuidoRisa = content::MoodSoundClips().risa;
  pet.Pose = &AddCreaturePose(o, body, &animator);
}

// Turned, the menu is two columns: the title over the pet on the left, and the coins, Play
// and the buttons on the right (the backups button under them, see IntroCopias). Anchored
// at these fractions of the width, so a wider screen spreads them apart.
constexpr float kLadoTitulo = 0.27f;
constexpr float kLadoBotones = 0.73f;

// The coins at the top: a coin drawn as two circles, then the count.
engine::Text& Monedero(engine::Engine& e, engine::GameObject& canvas) {
  engine::GameObject& box =
      ui::Panel(e, canvas, "CajaMonedas", {{0.5f, 1.0f}, {0.0f, -80.0f}, {320.0f, 100.0f}}, palette::kPanel, true);
  ui::InLandscape(box, {{kLadoBotones, 1.0f}, {0.0f, -75.0f}, {320.0f, 100.0f}});
  engine::GameObject& coin = Circle(e, box, "IconoMoneda", {0.0f, 0.5f}, {56.0f, 0.0f}, 70.0f, kOroOscuro);
  Circle(e, coin, "IconoMonedaCara", {0.5f, 0.5f}, {0.0f, 0.0f}, 50.0f, kOro);
  engine::GameObject& label = ui::Label(e, box, "MisMonedas", {{0.0f, 0.5f}, {205.0f, 0.0f}, {200.0f, 80.0f}}, "",
                                        52, palette::kInk, engine::Text::Align::Left);
  return *label.GetComponent<engine::Text>();
}

// The title with a soft shadow, so it reads over the sky.
void Titulo(engine::Engine& e, engine::GameObject& canvas) {
  ui::InLandscape(
      ui::Label(e, canvas, "TituloSombra", {{0.5f, 1.0f}, {5.0f, -235.0f}, {680.0f, 140.0f}}, "Zuduvo", 112, kSombra),
      {{kLadoTitulo, 1.0f}, {5.0f, -105.0f}, {620.0f, 140.0f}});
  ui::InLandscape(
      ui::Label(e, canvas, "Titulo", {{0.5f, 1.0f}, {0.0f, -230.0f}, {680.0f, 140.0f}}, "Zuduvo", 112, kBlanco),
      {{kLadoTitulo, 1.0f}, {0.0f, -100.0f}, {620.0f, 140.0f}});
  ui::InLandscape(ui::Label(e, canvas, "Subtitulo", {{0.5f, 1.0f}, {0.0f, -325.0f}, {680.0f, 60.0f}},
                            "¡Cuida de tu mascota!", 40, kBlanco),
                  {{kLadoTitulo, 1.0f}, {0.0f, -190.0f}, {620.0f, 60.0f}});
}

// The music switch: a track that turns green with the knob to the right when the music is
// on, grey with the knob to the left when it is off.
engine::Toggle& Interruptor(engine::Engine& e, engine::GameObject& panel, menuini& menu) {
  ui::InLandscape(ui::Label(e, panel, "EtiquetaMusica", {{0.5f, 1.0f}, {-100.0f, -205.0f}, {320.0f, 90.0f}}, "Música",
                            46, palette::kInk, engine::Text::Align::Left),
                  {{0.5f, 1.0f}, {kColumnaAjustes - 100.0f, FilaApaisada(0)}, {320.0f, 90.0f}});
  engine::GameObject& track =
      ui::Panel(e, panel, "Music", {{0.5f, 1.0f}, {170.0f, -205.0f}, {170.0f, 96.0f}}, palette::kPlay, true);
  ui::InLandscape(track, {{0.5f, 1.0f}, {kColumnaAjustes + 170.0f, FilaApaisada(0)}, {170.0f, 96.0f}});
  auto& toggle = track.AddComponent<engine::Toggle>();
  engine::GameObject& knob = Circle(e, track, "MusicPomo", {0.5f, 0.5f}, {kPomoX, 0.0f}, 74.0f, kBlanco);
  engine::GameObject& state =
      ui::Label(e, track, "MusicEstado", {{0.5f, 0.5f}, {-kPomoX, 0.0f}, {80.0f, 70.0f}}, "Sí", 34, kBlanco);

  toggle.onValueChanged.push_back(engine::UiBinding::To(menu, "MusicaOn"));
  auto* image = track.GetComponent<engine::Image>();
  auto* text = state.GetComponent<engine::Text>();
  // The knob and label are children of the switch, so they live exactly as long as it.
  toggle.onValueChanged.push_back(engine::UiBinding::Call([&toggle, image, &knob, &state, text] {
    const bool on = toggle.IsOn();
    image->color = on ? palette::kPlay : kApagado;
    knob.transform().SetLocalPosition({on ? kPomoX : -kPomoX, 0.0f, 0.0f});
    state.transform().SetLocalPosition({on ? -kPomoX : kPomoX, 0.0f, 0.0f});
    text->text = on ? "Sí" : "No";
  }));
  return toggle;
}

engine::GameObject& PanelOpciones(engine::Engine& e, engine::GameObject& canvas, menuini& menu) {
  engine::GameObject& panel =
      ui::Panel(e, canvas, "PanelOpciones", {{0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 1270.0f}}, palette::kPanel, true);
  ui::InLandscape(panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, kOpcionesApaisadas});
  ui::InLandscape(ui::Label(e, panel, "TituloOpciones", {{0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 100.0f}}, "Opciones",
                            62, palette::kInk),
                  {{0.5f, 1.0f}, {0.0f, -50.0f}, {560.0f, 80.0f}});
  menu.Music = &Interruptor(e, panel, menu);

  struct Enlace {
    const char* nombre;
    const char* texto;
    engine::Color color;
  };
  constexpr Enlace kEnlaces[] = {{"BtnRate", "Valora el juego", palette::kWarm},
                                 {"BtnFacebook", "Síguenos en Facebook", palette::kAction},
                                 {"BtnYoutube", "Nuestros vídeos", palette::kAction},
                                 {"BtnMasJuegos", "Más juegos", palette::kPlay}};
  // The settings (quality, sound, language, delete) sit between the switch and the links.
  // Turned, the links and Close make the right-hand column.
  float y = -730.0f;
  int fila = 0;
  for (const Enlace& enlace : kEnlaces) {
    ui::InLandscape(ui::Button(e, panel, enlace.nombre, {{0.5f, 1.0f}, {0.0f, y}, {520.0f, 96.0f}}, enlace.texto,
                               enlace.color, engine::UiBinding::To(menu, enlace.nombre), 34),
                    {{0.5f, 1.0f}, {kColumnaEnlaces, FilaApaisada(fila++)}, {520.0f, 96.0f}});
    y -= 100.0f;
  }
  ui::InLandscape(ui::Button(e, panel, "BtnCierraOpciones", {{0.5f, 0.0f}, {0.0f, 75.0f}, {360.0f, 100.0f}}, "Cerrar",
                             palette::kCancel, engine::UiBinding::To(menu, "CierraOpciones"), 42),
                  {{0.5f, 1.0f}, {kColumnaEnlaces, FilaApaisada(fila)}, {360.0f, 96.0f}});
  return panel;
}

// The shop's frame; what it sells is added inside it.
engine::GameObject& PanelTienda(engine::Engine& e, engine::GameObject& canvas, menuini& menu) {
  engine::GameObject& panel =
      ui::Panel(e, canvas, "PanelTienda", {{0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 760.0f}}, palette::kPanel, true);
  // Turned, a wide frame: the purse on the left, the video offer on the right (IntroShop).
  ui::InLandscape(panel, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 600.0f}});
  ui::InLandscape(ui::Label(e, panel, "TituloTienda", {{0.5f, 1.0f}, {0.0f, -80.0f}, {560.0f, 100.0f}}, "Tienda", 62,
                            palette::kInk),
                  {{0.5f, 1.0f}, {0.0f, -70.0f}, {560.0f, 100.0f}});
  ui::InLandscape(ui::Button(e, panel, "BtnCierraTienda", {{0.5f, 0.0f}, {0.0f, 95.0f}, {360.0f, 110.0f}}, "Cerrar",
                             palette::kCancel, engine::UiBinding::To(menu, "CierraTienda"), 42),
                  {{0.5f, 0.0f}, {0.0f, 85.0f}, {360.0f, 110.0f}});
  BuildIntroShop(e, panel, menu);
  panel.SetActive(false);
  return panel;
}

engine::GameObject& Cargando(engine::Engine& e, engine::GameObject& canvas) {
  engine::GameObject& loading = ui::FullScreen(e, canvas, "Loading", kCargando);
  ui::Label(e, loading, "CargandoTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}}, "Cargando...", 56, kBlanco);
  return loading;
}

}  // namespace

void BuildIntro(engine::Engine& engine) {
  BuildAdPresenter(engine);
  Mascota(engine);
  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = kCielo;
  camera.narrowestAspect = 9.0f / 16.0f;

  engine::GameObject& music = engine.CreateObject("MusicaFondo");
  auto& musicSource = music.AddComponent<engine::AudioSource>();
  musicSource.clip = content::Music(salas::SalaDe("Intro").musica);
  musicSource.loop = true;
  musicSource.Play();

  engine::GameObject& menuObject = engine.CreateObject("Menu");
  menuObject.AddComponent<engine::AudioSource>();
  menuini& menu = menuObject.AddComponent<menuini>();
  menu.Beep = Click();

  // Creation order is draw order: the room, then the dimmer, then the panels over it (the
  // options above the shop, as the back key closes them in that order), then the loading
  // cover over everything.
  engine::GameObject& canvas = ui::Canvas(engine);
  ui::InLandscape(
      ui::Panel(engine, canvas, "Colina", {{0.5f, 0.0f}, {0.0f, -40.0f}, {1100.0f, 520.0f}}, kColina, true),
      {{0.5f, 0.0f}, {0.0f, -60.0f}, {2400.0f, 300.0f}});
  Titulo(engine, canvas);
  menu.MisMonedas = &Monedero(engine, canvas);
  ui::InLandscape(ui::Button(engine, canvas, "BtnJugar", {{0.5f, 0.5f}, {0.0f, -110.0f}, {460.0f, 160.0f}}, "JUGAR",
                             palette::kPlay, engine::UiBinding::To(menu, "BtnJugar"), 72),
                  {{kLadoBotones, 0.5f}, {0.0f, 55.0f}, {460.0f, 160.0f}});
  ui::InLandscape(ui::Button(engine, canvas, "BtnOpciones", {{0.5f, 0.5f}, {-170.0f, -310.0f}, {320.0f, 110.0f}},
                             "Opciones", palette::kAction, engine::UiBinding::To(menu, "BtnOpciones"), 42),
                  {{kLadoBotones, 0.5f}, {-160.0f, -110.0f}, {300.0f, 110.0f}});
  ui::InLandscape(ui::Button(engine, canvas, "BtnTienda", {{0.5f, 0.5f}, {170.0f, -310.0f}, {320.0f, 110.0f}},
                             "Tienda", palette::kWarm, engine::UiBinding::To(menu, "BtnTienda"), 42),
                  {{kLadoBotones, 0.5f}, {160.0f, -110.0f}, {300.0f, 110.0f}});

  menu.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", palette::kDimmer);
  menu.PanelTienda = &PanelTienda(engine, canvas, menu);
  menu.PanelOpciones = &PanelOpciones(engine, canvas, menu);
  BuildIntroOptions(engine, canvas, *menu.PanelOpciones, menu);
  menu.Loading = &Cargando(engine, canvas);
  // The first frame is drawn before the menu starts: built hidden, nothing flashes.
  for (engine::GameObject* o : {menu.PanelOscuro, menu.PanelOpciones, menu.Loading}) o->SetActive(false);
  BuildCopiasPartida(engine);
}

}  // namespace scenes
