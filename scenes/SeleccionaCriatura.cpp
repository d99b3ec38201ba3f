#include "scenes/SeleccionaCriatura.h"

#include <memory>
#include <string>

#include "core/Salas.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/CreatureContent.h"
#include "scenes/content/Music.h"
#include "scenes/content/Sounds.h"
#include "selection/EncuadreSeleccion.h"
#include "selection/animabixo.h"
#include "selection/interface_ini.h"

namespace scenes {

namespace {

namespace palette = ui::palette;
using ui::Place;

// The camera stands in front of the candidate at its height, looking along +z: a browse
// (z 2) or a new batch (z 10) pushes the candidate away from it, and it slides back to z 0.
constexpr glm::vec3 kCameraPosition{0.0f, 1.0f, -5.0f};

// The longest name the text field takes, in characters: it fits the field and the rooms.
constexpr std::size_t kNombreMaximo = 20;

// The naming panel's units are 1.5 screen pixels, so that its out-of-view x (507) clears
// the right edge of the screen with a panel wide enough for a name (440 units, 660 px).
constexpr float kEscalaPanel = 1.5f;
// The panel's height over the screen's centre, in its units: its lower edge clears the
// candidate's head.
constexpr float kAlturaPanel = 260.0f;
// On a landscape screen the panel is one wide strip along the top, in the same units: the
// title above a row of the field and its two buttons, the hint under the field. It takes
// the upper half, above a turned phone's keyboard, and the candidate's face shows below it.
constexpr float kAlturaPanelApaisado = 120.0f;
constexpr float kCampoApaisadoX = -165.0f;

// Landscape: the candidate's band, in layout pixels from the area's edges, between the count
// above (its lower edge at 168), the buttons below (their tops at 130) and the side arrows
// (their inner edges at 140), and the room the candidate takes in it, a little more than its
// body and arms, in world units.
constexpr float kBandaArriba = 175.0f;
constexpr float kBandaAbajo = 140.0f;
constexpr float kBandaLados = 150.0f;
constexpr glm::vec2 kTamCandidato{3.0f, 2.45f};

struct SelectionSounds {
  std::shared_ptr<const engine::AudioClip> beep{};  // browsing and a new batch
  std::shared_ptr<const engine::AudioClip> click{};  // opening the naming panel
  std::shared_ptr<const engine::AudioClip> cancel{};
  std::shared_ptr<const engine::AudioClip> adopt{};
};

const SelectionSounds& Sounds() {
  static const SelectionSounds sounds = [] {
    auto clip = [](const char* name, float seconds, float start, float middle, float end, float harmonics) {
      content::Tone t;
      t.name = name;
      t.seconds = seconds;
      t.startHz = start;
      t.middleHz = middle;
      t.endHz = end;
      t.harmonics = harmonics;
      t.volume = 0.4f;
      return std::make_shared<const engine::AudioClip>(content::Synthesise(t));
    };
    return SelectionSounds{clip("Beep", 0.12f, 880.0f, 990.0f, 1040.0f, 0.2f),
                           clip("Click", 0.08f, 1300.0f, 1250.0f, 1200.0f, 0.0f),
                           clip("CancelBeep", 0.22f, 520.0f, 400.0f, 300.0f, 0.3f),
                           clip("AdoptaBeep", 0.45f, 520.0f, 780.0f, 1040.0f, 0.4f)};
  }();
  return sounds;
}

// The floor the candidate sits on, so that a pushed-back candidate reads as further away.
void BuildFloor(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Suelo");
  o.transform().SetPosition({0.0f, -0.25f, 10.0f});
  o.transform().SetLocalScale({30.0f, 0.5f, 40.0f});
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::UnitBox();
  auto material = std::make_shared<engine::Material>();
  material->name = "MatSuelo";
  material->color = {0.80f, 0.90f, 0.72f, 1.0f};
  renderer.materials = {material};
}

// "Gatito": the room creature's body, parts, pose and genome content, with the candidate's
// own state machine (it sits, and hops in when a candidate is shown).
animabixo& BuildGatito(engine::Engine& engine) {
  engine::GameObject& o = engine.CreateObject("Gatito");
  o.transform().SetPosition(kCreaturePosition);
  o.transform().SetLocalEulerAngles(kCreatureEuler);
  o.transform().SetLocalScale(kCreatureScale);

  CreatureBody body = BuildCreatureBody(engine, o);

  auto& animator = o.AddComponent<engine::Animator>();
  animator.AddState({"Idle", 2.0f, true, "idle", ""});
  animator.AddState({"A_Salta", 1.0f, false, "accion", "Idle"});
  animator.AddBool("Sentado");
  o.AddComponent<engine::AudioSource>();

  auto& candidate = o.AddComponent<animabixo>();
  candidate.Beep = Sounds().beep;
  candidate.Aspectos = content::BodyMeshes();
  candidate.Pieles = content::SkinTextures();
  candidate.txOjos = content::EyeTextures();
  candidate.matOjos = body.eyes;
  candidate.Meshgato = body.body;
  candidate.anim = &animator;
  AddCreaturePose(o, body, &animator);
  return candidate;
}

// The naming panel, out of view to the right until it is opened, over a dim veil that keeps
// the screen behind it from being pressed. It stands in the upper part of the screen, so the
// candidate being named stays in sight below it (and above a phone's keyboard).
engine::GameObject& BuildPanelNombre(engine::Engine& engine, engine::GameObject& canvas, interface_ini& controls) {
  engine::GameObject& velo = ui::FullScreen(engine, canvas, "VeloPanel", {0.0f, 0.0f, 0.0f, 0.0f});
  // The veil dims the whole screen, the notch's strip and the banner's edges included.
  velo.GetComponent<engine::RectTransform>()->coversScreen = true;
  velo.SetActive(false);

  engine::GameObject& marco = engine.CreateObject("MarcoNombre", &canvas);
  marco.AddComponent<engine::RectTransform>().size = {0.0f, 0.0f};
  marco.transform().SetLocalScale({kEscalaPanel, kEscalaPanel, 1.0f});

  engine::GameObject& panel = ui::Panel(engine, marco, "PanelNombre",
                                        {{0.5f, 0.5f}, {interface_ini::kFuera, kAlturaPanel}, {440.0f, 290.0f}},
                                        palette::kPanel);
  // Built parked like in portrait, so that the parking and the slides move it in both.
  ui::InLandscape(panel, {{0.5f, 0.5f}, {interface_ini::kFuera, kAlturaPanelApaisado}, {800.0f, 170.0f}});
  ui::InLandscape(ui::Label(engine, panel, "TituloNombre", {{0.5f, 0.5f}, {0.0f, 95.0f}, {400.0f, 60.0f}},
                            "Ponle un nombre", 30, palette::kInk),
                  {{0.5f, 0.5f}, {0.0f, 55.0f}, {760.0f, 44.0f}});

  engine::GameObject& campo =
      ui::Panel(engine, panel, "Nombre", {{0.5f, 0.5f}, {0.0f, 20.0f}, {390.0f, 72.0f}}, {1.0f, 1.0f, 1.0f, 1.0f});
  ui::InLandscape(campo, {{0.5f, 0.5f}, {kCampoApaisadoX, -5.0f}, {430.0f, 72.0f}});
  // The placeholder first, so the typed text and its caret draw over it.
  engine::GameObject& pista = ui::Label(engine, campo, "NombrePista", {{0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 72.0f}},
                                        "", 26, palette::kHint, engine::Text::Align::Left);
  engine::GameObject& texto = ui::Label(engine, campo, "NombreTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 72.0f}},
                                        "", 26, palette::kInk, engine::Text::Align::Left);
  for (engine::GameObject* linea : {&pista, &texto}) {
    ui::InLandscape(*linea, {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 72.0f}});
  }
  auto& field = campo.AddComponent<engine::InputField>();
  field.characterLimit = kNombreMaximo;
  field.placeholder = "Escribe su nombre";
  field.textView = texto.GetComponent<engine::Text>();
  field.placeholderView = pista.GetComponent<engine::Text>();
  field.Refresh();

  engine::GameObject& aviso = ui::Label(engine, panel, "AvisoNombre", {{0.5f, 0.5f}, {0.0f, -30.0f}, {420.0f, 28.0f}},
                                        "Tu mascota necesita un nombre", 20, palette::kCancel);
  ui::InLandscape(aviso, {{0.5f, 0.5f}, {kCampoApaisadoX, -62.0f}, {430.0f, 28.0f}});
  aviso.SetActive(false);

  ui::InLandscape(ui::Button(engine, panel, "BtnCancelar", {{0.5f, 0.5f}, {-100.0f, -80.0f}, {180.0f, 70.0f}},
                             "Cancelar", palette::kCancel, engine::UiBinding::To(controls, "CancelaPanel"), 24),
                  {{0.5f, 0.5f}, {137.0f, -5.0f}, {155.0f, 72.0f}});
  ui::InLandscape(ui::Button(engine, panel, "BtnConfirmar", {{0.5f, 0.5f}, {100.0f, -80.0f}, {180.0f, 70.0f}},
                             "Aceptar", palette::kPlay, engine::UiBinding::To(controls, "OcultaPanel"), 24),
                  {{0.5f, 0.5f}, {302.0f, -5.0f}, {155.0f, 72.0f}});

  controls.PanelNombre = panel.GetComponent<engine::RectTransform>();
  controls.Nombre = &field;
  controls.AvisoNombre = &aviso;
  controls.Velo = velo.GetComponent<engine::Image>();
  return panel;
}

void BuildUi(engine::Engine& engine, animabixo& candidate, interface_ini& controls) {
  engine::GameObject& canvas = ui::Canvas(engine);
  // Landscape: the title and the count keep to the top, the two big buttons share a row along
  // the bottom, so the short screen's middle band is the candidate's.
  ui::InLandscape(ui::Label(engine, canvas, "Titulo", {{0.5f, 1.0f}, {0.0f, -100.0f}, {680.0f, 100.0f}},
                            "Elige tu mascota", 60, palette::kInk),
                  {{0.5f, 1.0f}, {0.0f, -60.0f}, {680.0f, 90.0f}});
  engine::GameObject& info =
      ui::Label(engine, canvas, "Info", {{0.5f, 1.0f}, {0.0f, -200.0f}, {360.0f, 80.0f}}, "", 48, palette::kInk);
  ui::InLandscape(info, {{0.5f, 1.0f}, {0.0f, -138.0f}, {360.0f, 60.0f}});
  candidate.Info = info.GetComponent<engine::Text>();

  // Browsing on either side of the candidate, the new batch and the adoption below it.
  ui::Button(engine, canvas, "BtnAtras", {{0.0f, 0.5f}, {80.0f, 0.0f}, {120.0f, 150.0f}}, "<", palette::kAction,
             engine::UiBinding::To(candidate, "Atras"), 64);
  ui::Button(engine, canvas, "BtnAdelante", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {120.0f, 150.0f}}, ">", palette::kAction,
             engine::UiBinding::To(candidate, "Adelante"), 64);
  ui::InLandscape(ui::Button(engine, canvas, "BtnRegenera", {{0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 100.0f}},
                             "Otra camada", palette::kWarm, engine::UiBinding::To(candidate, "Regenera"), 40),
                  {{0.5f, 0.0f}, {-230.0f, 75.0f}, {400.0f, 100.0f}});
  ui::InLandscape(ui::Button(engine, canvas, "BtnAdoptar", {{0.5f, 0.0f}, {0.0f, 160.0f}, {460.0f, 120.0f}},
                             "Adoptar", palette::kPlay, engine::UiBinding::To(controls, "MuestraPanel"), 48),
                  {{0.5f, 0.0f}, {230.0f, 75.0f}, {400.0f, 110.0f}});

  BuildPanelNombre(engine, canvas, controls);

  // Drawn last, over everything, once the adoption is under way.
  engine::GameObject& loading = ui::FullScreen(engine, canvas, "Loading", {0.0f, 0.0f, 0.0f, 0.6f});
  ui::Label(engine, loading, "LoadingTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}}, "Cargando...", 52);
  loading.SetActive(false);
  candidate.Loading = &loading;
}

}  // namespace

void BuildSeleccionaCriatura(engine::Engine& engine) {
  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition(kCameraPosition);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  // Framed a little wider than a 3:4 screen sees: the candidate's arms stay clear of the side arrows,
  // on a 9:16 phone and on a taller one alike.
  camera.narrowestAspect = 0.8f;
  camera.backgroundColor = {0.62f, 0.82f, 0.95f, 1.0f};
  auto& encuadre = cameraObject.AddComponent<EncuadreSeleccion>();
  encuadre.Objetivo = kCreaturePosition;
  encuadre.TamObjetivo = kTamCandidato;
  encuadre.MargenArriba = kBandaArriba;
  encuadre.MargenAbajo = kBandaAbajo;
  encuadre.MargenLados = kBandaLados;

  BuildFloor(engine);
  animabixo& candidate = BuildGatito(engine);

  engine::GameObject& interfaz = engine.CreateObject("Interface");
  interfaz.AddComponent<engine::AudioSource>();
  auto& controls = interfaz.AddComponent<interface_ini>();
  controls.Beep = Sounds().click;
  controls.CancelBeep = Sounds().cancel;
  controls.AdoptaBeep = Sounds().adopt;

  engine::GameObject& musica = engine.CreateObject("Musica");
  auto& music = musica.AddComponent<engine::AudioSource>();
  music.clip = content::Music(salas::SalaDe("seleccionaCriatura").musica);
  music.loop = true;
  music.Play();

  BuildUi(engine, candidate, controls);
}

}  // namespace scenes
