#include "scenes/Bathroom.h"

#include <optional>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/PistaUnaVez.h"
#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/UiWidgets.h"
#include "rooms/AguaVisible.h"
#include "rooms/OlaAgua.h"
#include "rooms/RuidosBanio.h"
#include "rooms/TexturaPantalla.h"
#include "rooms/animagrifo.h"
#include "rooms/botonesponjalimp.h"
#include "rooms/botonsponjascr.h"
#include "scenes/CareRoomKit.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/PistaBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/BathContent.h"
#include "scenes/content/CareMeshes.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Music.h"
#include "scenes/content/RoomSounds.h"

// The creature sits in a round tub in the middle of the view, the faucet at the back of the
// tub on the right with a hint over it; the sponge (and, once scrubbed, the towel) wait at
// the left edge of the screen; the progress bar shows across the top, under the way back.
// Turned, the first bath's card and the reasons a stroke did not count stand at the right,
// clear of the tub, and the soap waits on the mat in front of it.

namespace scenes {

namespace {

using engine::Color;

constexpr float kAro = 1.15f;    // the tub's rim
constexpr float kRadio = 2.1f;   // its radius
constexpr float kHondo = 1.15f;  // how deep it goes below the rim
constexpr float kLleno = 0.016f; // the water marker's full height: about 12.5 s of running water

engine::GameObject& BuildTub(engine::Engine& engine) {
  engine::GameObject& tub = engine.CreateObject("Banera");
  tub.transform().SetPosition({0.0f, kAro, 0.2f});
  const auto enamel = content::Flat("MatBanera", {0.98f, 0.98f, 1.0f, 1.0f});
  content::Piece(engine, "Cuba", tub, content::Keep(content::MakeBowl("Cuba", kRadio, 0.12f, 40)), enamel,
                 {0.0f, 0.0f, 0.0f}, {1.0f, kHondo / kRadio, 1.0f});
  content::Piece(engine, "Borde", tub, content::Keep(content::MakeTorus("BordeBanera", kRadio - 0.06f, 0.09f, 40, 10)),
                 content::Flat("MatBordeBanera", {0.9f, 0.92f, 0.98f, 1.0f}), {0.0f, 0.0f, 0.0f});
  const auto gold = content::Flat("MatPataBanera", {0.95f, 0.75f, 0.3f, 1.0f});
  const auto foot = content::Keep(content::MakeEllipsoid("PataBanera", glm::vec3(0.22f), 8, 12));
  int n = 0;
  for (const float x : {-1.5f, 1.5f}) {
    content::Piece(engine, "Pata" + std::to_string(++n), tub, foot, gold, {x, -kHondo + 0.12f, -0.9f});
  }
  return tub;
}

animagrifo& BuildFaucet(engine::Engine& engine, const content::CareSounds& sounds) {
  const auto chrome = content::Flat("MatGrifo", {0.8f, 0.84f, 0.9f, 1.0f});
  const auto pipe = content::Keep(content::MakeCylinder("Tubo", 0.5f, 0.5f, 1.0f, 16));
  engine::GameObject& grifo = engine.CreateObject("grifo");
  grifo.transform().SetPosition({1.45f, kAro + 0.8f, 1.5f});
  grifo.AddComponent<engine::Collider>(engine::BoxShape{{-0.25f, 0.0f, 0.0f}, {1.3f, 1.8f, 0.7f}});
  content::Piece(engine, "Columna", grifo, pipe, chrome, {0.0f, -0.4f, 0.0f}, {0.22f, 1.0f, 0.22f});
  content::Piece(engine, "Cano", grifo, pipe, chrome, {-0.35f, 0.1f, 0.0f}, {0.18f, 0.8f, 0.18f}, {0.0f, 0.0f, 90.0f});
  content::Piece(engine, "Boca", grifo, pipe, chrome, {-0.72f, 0.0f, 0.0f}, {0.2f, 0.22f, 0.2f});
  const auto knob = content::Keep(content::MakeEllipsoid("Pomo", glm::vec3(0.5f), 8, 12));
  content::Piece(engine, "PomoCaliente", grifo, knob, content::Flat("MatPomoRojo", {0.92f, 0.3f, 0.3f, 1.0f}),
                 {0.0f, 0.25f, -0.05f}, {0.3f, 0.2f, 0.3f});
  auto& clips = grifo.AddComponent<engine::Animator>();
  clips.AddState({"cierragrifo", 0.4f, false, "", ""});
  clips.AddState({"abregrifo", 0.4f, false, "", ""});
  auto& agua = grifo.AddComponent<engine::AudioSource>();
  agua.clip = sounds.grifo;
  agua.loop = true;
  agua.volume = 0.7f;
  agua.Play();

  // The jet, falling from the spout into the tub.
  engine::GameObject& chorro = engine.CreateObject("Chorro");
  chorro.transform().SetPosition({0.73f, kAro + 0.65f, 1.5f});
  auto& jet = chorro.AddComponent<engine::ParticleSystem>();
  jet.color = {0.75f, 0.9f, 1.0f, 1.0f};
  jet.texture = content::BubbleSprite();
  jet.speed = -3.0f;
  jet.spread = 0.12f;
  jet.rate = 60.0f;
  jet.lifetime = 0.35f;
  jet.size = 0.3f;

  // The hint: an orange cone bobbing over the faucet until it is first opened.
  engine::GameObject& cono = engine.CreateObject("ConoInfo");
  cono.transform().SetPosition({1.45f, kAro + 2.1f, 1.5f});
  content::Piece(engine, "Cono", cono, content::Keep(content::MakeCylinder("ConoMalla", 0.0f, 0.35f, 0.7f, 20)),
                 content::Flat("MatCono", {1.0f, 0.55f, 0.15f, 1.0f}), {0.0f, 0.0f, 0.0f});

  auto& faucet = grifo.AddComponent<animagrifo>();
  faucet.Particulas = &jet;
  faucet.ConoInfo = &cono;
  return faucet;
}

TexturaPantalla& Widget(engine::Engine& engine, std::string name, std::shared_ptr<engine::Texture> texture) {
  engine::GameObject& o = engine.CreateObject(std::move(name));
  o.AddComponent<engine::RectTransform>();
  auto& image = o.AddComponent<engine::Image>();
  image.texture = std::move(texture);
  o.AddComponent<engine::Button>();
  auto& widget = o.AddComponent<TexturaPantalla>();
  // Both wait hidden until their stage comes.
  widget.SetEnabled(false);
  return widget;
}

// A fluffy mat in front of the tub and a rubber duck waiting on it.
void BuildBathToys(engine::Engine& engine) {
  engine::GameObject& alfombra = engine.CreateObject("AlfombraBanio");
  alfombra.transform().SetPosition({0.0f, 0.02f, -3.2f});
  content::Piece(engine, "Tapete", alfombra, content::Keep(content::MakeRoundedBox("Tapete", {1.6f, 0.03f, 0.8f}, 0.03f, 2)),
                 content::Flat("MatTapete", {0.55f, 0.82f, 0.65f, 1.0f}), {0.0f, 0.0f, 0.0f});
  engine::GameObject& pato = engine.CreateObject("Patito");
  pato.transform().SetPosition({1.1f, 0.05f, -3.3f});
  pato.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
  const auto ball = content::Keep(content::MakeEllipsoid("PatoBola", glm::vec3(0.5f), 12, 16));
  const auto yellow = content::Flat("MatPato", {1.0f, 0.85f, 0.15f, 1.0f});
  content::Piece(engine, "CuerpoPato", pato, ball, yellow, {0.0f, 0.3f, 0.0f}, {0.8f, 0.55f, 0.65f});
  content::Piece(engine, "CabezaPato", pato, ball, yellow, {0.0f, 0.75f, 0.22f}, glm::vec3(0.45f));
  content::Piece(engine, "PicoPato", pato, ball, content::Flat("MatPico", {1.0f, 0.5f, 0.1f, 1.0f}), {0.0f, 0.72f, 0.46f},
                 {0.22f, 0.1f, 0.2f});
  const auto eye = content::Flat("MatOjoPato", {0.1f, 0.1f, 0.15f, 1.0f});
  content::Piece(engine, "OjoPatoD", pato, ball, eye, {0.12f, 0.82f, 0.4f}, glm::vec3(0.06f));
  content::Piece(engine, "OjoPatoI", pato, ball, eye, {-0.12f, 0.82f, 0.4f}, glm::vec3(0.06f));
}

// A first bath, step by step: the faucet, the tub filling, the sponge, the towel, each one
// ringed in turn. The card sits right of the sponge and the towel, under the progress bar; the
// reasons a stroke did not count show over the floor, above the soap.
void BuildBathHints(engine::Engine& engine, engine::GameObject& canvas, botonsponjascr& bath, animagrifo& faucet) {
  bath.Aviso = &BuildAvisoBreve(engine, canvas, "AvisoBanio", {{0.5f, 0.0f}, {0.0f, 300.0f}, {660.0f, 90.0f}},
                                ui::Place{{1.0f, 0.0f}, {-250.0f, 110.0f}, {460.0f, 110.0f}});
  PistaUnaVez& pista =
      BuildPista(engine, canvas, "PistaBanio", claves::PistaBanio, {{0.5f, 1.0f}, {130.0f, -330.0f}, {440.0f, 170.0f}},
                 {{1.0f, 1.0f}, {-250.0f, -350.0f}, {440.0f, 200.0f}});
  const auto esponja = [&bath] { return bath.gameObject().GetComponent<TexturaPantalla>(); };
  const auto sobre = [](engine::GameObject* o) -> std::optional<glm::vec2> {
    return o ? PistaUnaVez::EnPantalla(*o) : std::nullopt;
  };
  engine::GameObject* grifo = &faucet.gameObject();
  engine::GameObject* toalla = bath.Toalla ? &bath.Toalla->gameObject() : nullptr;
  pista.Pasos = {
      {"Para bañar a tu mascota, toca el grifo y llena la bañera",
       [&faucet, esponja] { return faucet.abierto || esponja()->Enabled(); }, [=] { return sobre(grifo); }, 200.0f},
      {"La bañera se está llenando: mira la barra de arriba", [esponja] { return esponja()->Enabled(); }},
      {"Arrastra la esponja y frota a tu mascota sin soltar hasta llenar la barra",
       [&bath] { return bath.Toalla && bath.Toalla->Enabled(); }, [=, &bath] { return sobre(&bath.gameObject()); }, 200.0f},
      {"Ahora sécala con la toalla, sin soltar, hasta llenar la barra", [&bath] { return bath.Lavado; },
       [=] { return sobre(toalla); }, 200.0f},
  };
}

}  // namespace

void BuildBathroom(engine::Engine& engine) {
  engine::Camera& camera = BuildRoomCamera(engine);
  camera.backgroundColor = {0.62f, 0.8f, 0.95f, 1.0f};
  // Higher than in the other rooms and looking down a little, into the tub.
  camera.transform().SetPosition({0.0f, 6.0f, -10.5f});
  camera.transform().SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
  const content::CareSounds& sounds = content::CareRoomSounds();

  engine::GameObject& suelo = engine.CreateObject("Suelo");
  suelo.transform().SetPosition({0.0f, -0.25f, 5.0f});
  auto floor = content::Flat("MatSueloBanio", {1.0f, 1.0f, 1.0f, 1.0f}, content::BathFloor());
  floor->mainTextureScale = {14.0f, 14.0f};
  content::Piece(engine, "Baldosas", suelo, content::Keep(content::MakeBox("SueloBanio", glm::vec3(1.0f))), floor,
                 {0.0f, 0.0f, 0.0f}, {40.0f, 0.5f, 40.0f});
  engine::GameObject& pared = BuildBackdrop(engine, "Pared", content::BathWall());
  // The wall takes the sponge's ray when it leaves the creature, so the foam stops.
  pared.AddComponent<engine::Collider>(engine::BoxShape{
      {0.0f, 0.0f, 0.0f}, {kBackdropSize.x * static_cast<float>(2 * kBackdropWings + 1), kBackdropSize.y, 0.1f}});
  BuildRoomMusic(engine, content::Music(salas::SalaDe("bathroom").musica));

  bixoprincipal& creature = BuildCreature(engine, std::string(salas::SalaDe("bathroom").criatura));
  // Sitting in the tub with its head and shoulders over the rim.
  creature.transform().SetPosition({0.0f, 1.3f, 0.2f});
  // The bath's own postures and the flinch when the sponge is picked up.
  creature.anim->AddBool("SeLame");
  creature.anim->AddState({"RWide_Hurt", 0.6f, false, "accion", "Idle"});

  BuildTub(engine);
  engine::GameObject& nivel = engine.CreateObject("NivelAgua");
  nivel.transform().SetPosition({0.0f, kLleno, 0.2f});
  engine::GameObject& agua = engine.CreateObject("Agua");
  agua.transform().SetPosition({0.0f, 0.3f, 0.2f});
  // The surface the phone turns, and under it the water the player sees slosh.
  content::Piece(engine, "SuperficieAgua", agua,
                 content::Keep(content::MakeCylinder("SuperficieAgua", 0.5f, 0.5f, 0.04f, 40)),
                 content::Flat("MatAgua", {1.0f, 1.0f, 1.0f, 0.85f}, content::WaterRipples()), {0.0f, 0.0f, 0.0f})
      .AddComponent<OlaAgua>();
  auto& level = agua.AddComponent<AguaVisible>();
  level.lleno = kLleno;
  level.fondo = kAro - kHondo + 0.15f;
  level.borde = kAro - 0.2f;
  level.aro = kAro;
  level.hondo = kHondo;
  level.radio = kRadio - 0.15f;
  engine::GameObject& burbujas = engine.CreateObject("Burbujas");
  burbujas.transform().SetPosition({0.0f, kAro - 0.3f, -0.6f});
  auto& bubbles = burbujas.AddComponent<engine::ParticleSystem>();
  bubbles.texture = content::BubbleSprite();
  bubbles.color = {1.0f, 1.0f, 1.0f, 0.9f};
  bubbles.rate = 3.0f;
  bubbles.speed = 0.6f;
  bubbles.spread = 1.6f;
  bubbles.size = 0.35f;
  bubbles.lifetime = 2.0f;
  level.Burbujas = &bubbles;

  animagrifo& faucet = BuildFaucet(engine, sounds);
  BuildBathToys(engine);

  engine::GameObject& espuma = engine.CreateObject("Espuma");
  auto& foam = espuma.AddComponent<engine::ParticleSystem>();
  foam.texture = content::BubbleSprite();
  foam.color = {1.0f, 1.0f, 1.0f, 1.0f};
  foam.rate = 26.0f;
  foam.speed = 0.5f;
  foam.spread = 0.7f;
  foam.size = 0.3f;
  foam.lifetime = 1.4f;
  espuma.SetActive(false);

  // The retained UI: the way back, the draggable soap on the tub's rim.
  engine::GameObject& canvas = ui::Canvas(engine, "CanvasBanio");
  engine::GameObject& jabon = ui::Panel(engine, canvas, "Jabon", {{0.0f, 0.0f}, {600.0f, 150.0f}, {150.0f, 96.0f}},
                                        {1.0f, 1.0f, 1.0f, 1.0f}, false);
  ui::InLandscape(jabon, {{0.5f, 0.0f}, {-40.0f, 150.0f}, {150.0f, 96.0f}});
  jabon.GetComponent<engine::Image>()->texture = content::SoapTexture();
  jabon.AddComponent<engine::Button>();
  auto& soap = jabon.AddComponent<botonesponjalimp>();

  // The sponge carries the bath; the towel waits under it.
  TexturaPantalla& toalla = Widget(engine, "Toalla", content::TowelTexture());
  TexturaPantalla& esponja = Widget(engine, "Esponja", content::SpongeTexture());
  auto& source = esponja.gameObject().AddComponent<engine::AudioSource>();
  source.volume = 0.8f;
  auto& bath = esponja.gameObject().AddComponent<botonsponjascr>();
  bath.Particulas = &foam;
  bath.BoxSkin.fontSize = 34;
  bath.BoxSkin.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
  bath.BoxSkin.background = {0.1f, 0.22f, 0.42f, 0.35f};
  bath.progressBarFull = content::BarFill();
  bath.LLeno = sounds.completo;
  bath.Toalla = &toalla;
  bath.animator = creature.anim;
  bath.Agua = &agua;
  bath.Grifo = &faucet;
  bath.Jabon = &soap;
  faucet.texturabtn = &esponja;
  engine::GameObject& ruidos = engine.CreateObject("RuidosBanio");
  ruidos.AddComponent<engine::AudioSource>().volume = 0.6f;
  auto& ruido = ruidos.AddComponent<RuidosBanio>();
  ruido.Banio = &bath;
  ruido.Frota = sounds.frota;
  ruido.Toalla = sounds.toalla;
  ruido.Chapoteo = sounds.chapoteo;

  engine::GameObject& volver = ui::Button(engine, canvas, "BotonVolver", {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 96.0f}},
                                          "Volver", ui::palette::kWarm, engine::UiBinding::To(bath, "Salir"));
  (void)volver;
  BuildBathHints(engine, canvas, bath, faucet);
  engine::GameObject& loading = ui::FullScreen(engine, canvas, "Loading", {0.0f, 0.0f, 0.0f, 0.6f});
  loading.SetActive(false);
  bath.Loading = &loading;
}

}  // namespace scenes
