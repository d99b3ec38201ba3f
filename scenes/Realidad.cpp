#include "scenes/Realidad.h"

#include <memory>

#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/RenderModel.h"
#include "engine/Transform.h"
#include "rooms/EncuadreRealidad.h"
#include "rooms/espejo.h"
#include "rooms/interfacerealidad.h"
#include "rooms/transparente.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/ShareBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/RealidadContent.h"
#include "scenes/content/Sounds.h"

// The camera room: the live camera image on a plane behind the creature, filling the view
// of the room camera (at (0, 3, -12), 60 degrees high) with the image's 4:3 shape, its sides
// cut on the portrait screen (on a landscape one it grows to cover the wider view, cut at the
// top and bottom); a mirror at the top right showing the bottom-left corner of the last
// frame; the controls down the right side, so that corner shows the room, not them.

namespace scenes {

namespace {

constexpr glm::vec3 kPlanoPosicion{0.0f, 3.0f, 8.0f};
constexpr float kPlanoAlto = 24.3f;  // a little more than the view's 23.1 at 20 units
constexpr float kPlanoAncho = kPlanoAlto * 4.0f / 3.0f;
constexpr glm::vec3 kEspejoPosicion{2.2f, 8.6f, 2.0f};
constexpr float kEspejoAncho = 4.0f;
constexpr float kEspejoAlto = kEspejoAncho * espejo::kAlto / espejo::kAncho;

std::shared_ptr<engine::Texture> Liso(const char* name, engine::Color c) {
  auto t = std::make_shared<engine::Texture>();
  t->name = name;
  t->width = 1;
  t->height = 1;
  t->pixels = {static_cast<std::uint8_t>(c.r * 255.0f), static_cast<std::uint8_t>(c.g * 255.0f),
               static_cast<std::uint8_t>(c.b * 255.0f), 255};
  return t;
}

engine::GameObject& Superficie(engine::Engine& engine, std::string name, glm::vec3 at, float width, float height,
                               std::shared_ptr<engine::Material> material, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = engine.CreateObject(std::move(name), parent);
  o.transform().SetPosition(at);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = content::UnlitScreenQuad(width, height);
  renderer.materials = {std::move(material)};
  return o;
}

std::shared_ptr<engine::Material> Material(const char* name, std::shared_ptr<engine::Texture> texture) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->mainTexture = std::move(texture);
  return m;
}

std::shared_ptr<const engine::AudioClip> Beep() {
  static const auto clip = std::make_shared<const engine::AudioClip>(content::Synthesise(
      {.name = "Beep", .seconds = 0.08f, .startHz = 900.0f, .middleHz = 1050.0f, .endHz = 1100.0f, .volume = 0.35f}));
  return clip;
}

}  // namespace

void BuildRealidad(engine::Engine& engine) {
  namespace pal = ui::palette;
  engine::Camera& camera = BuildRoomCamera(engine);
  camera.backgroundColor = {0.12f, 0.13f, 0.16f, 1.0f};

  // The plane and the mirror hang from holders a landscape screen scales and moves
  // (EncuadreRealidad), so the plane's own scale stays the camera switch's.
  engine::GameObject& sitioFondo = engine.CreateObject("SitioFondo");
  sitioFondo.transform().SetPosition(kPlanoPosicion);
  engine::GameObject& sitioEspejo = engine.CreateObject("SitioEspejo");
  sitioEspejo.transform().SetPosition(kEspejoPosicion);
  auto& encuadre = camera.gameObject().AddComponent<EncuadreRealidad>();
  encuadre.Fondo = &sitioFondo.transform();
  encuadre.TamFondo = {kPlanoAncho, kPlanoAlto};
  encuadre.Espejo = &sitioEspejo.transform();
  encuadre.TamEspejo = {kEspejoAncho + 0.3f, kEspejoAlto + 0.3f};

  // Until a camera gives an image, the plane is a quiet grey.
  engine::GameObject& plano =
      Superficie(engine, "PlanoFondo", kPlanoPosicion, kPlanoAncho, kPlanoAlto,
                 Material("MatPlanoFondo", Liso("SinImagen", {0.32f, 0.34f, 0.38f, 1.0f})), &sitioFondo);
  auto& fondo = plano.AddComponent<transparente>();

  BuildCreature(engine, std::string(salas::SalaDe("realidad").criatura));

  // The mirror: a dark frame and, just in front of it, the surface the read-back shows on.
  Superficie(engine, "MarcoEspejo", kEspejoPosicion + glm::vec3(0.0f, 0.0f, 0.05f), kEspejoAncho + 0.3f,
             kEspejoAlto + 0.3f, Material("MatMarcoEspejo", Liso("Marco", {0.15f, 0.1f, 0.08f, 1.0f})),
             &sitioEspejo);
  auto matEspejo = Material("MatEspejo", nullptr);
  Superficie(engine, "Espejo", kEspejoPosicion, kEspejoAncho, kEspejoAlto, matEspejo, &sitioEspejo);
  camera.gameObject().AddComponent<espejo>().Mat = matEspejo;

  engine::GameObject& canvas = ui::Canvas(engine, "CanvasRealidad");
  engine::GameObject& interfaz = engine.CreateObject("InterfaceRealidad");
  interfaz.AddComponent<engine::AudioSource>();
  auto& salida = interfaz.AddComponent<interfacerealidad>();
  salida.Beep = Beep();

  ui::Button(engine, canvas, "BotonSalir", {{0.0f, 1.0f}, {110.0f, -70.0f}, {180.0f, 96.0f}}, "Salir", pal::kCancel,
             engine::UiBinding::To(salida, "BotonSalir"));
  fondo.BtnCamara = &ui::Button(engine, canvas, "BtnCamara", {{1.0f, 0.0f}, {-100.0f, 76.0f}, {170.0f, 96.0f}},
                                "Cambiar", pal::kAction, engine::UiBinding::To(fondo, "ConmutaCamara"), 30);
  ui::Button(engine, canvas, "BotonRota", {{1.0f, 0.0f}, {-100.0f, 192.0f}, {170.0f, 96.0f}}, "Girar",
             {0.15f, 0.62f, 0.62f, 1.0f}, engine::UiBinding::To(fondo, "Rota"), 30);
  BuildShareButton(engine, canvas, {{1.0f, 0.0f}, {-100.0f, 308.0f}, {170.0f, 96.0f}});
  fondo.AvisoSinCamara = &ui::Panel(engine, canvas, "AvisoSinCamara", {{0.5f, 0.5f}, {0.0f, 260.0f}, {420.0f, 90.0f}},
                                    {0.1f, 0.1f, 0.12f, 0.8f});
  ui::Label(engine, *fondo.AvisoSinCamara, "AvisoSinCamaraTexto", {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 80.0f}},
            "Sin cámara", 34);

  salida.PanelOscuro = &ui::FullScreen(engine, canvas, "PanelOscuro", pal::kDimmer);
  salida.PanelOscuro->SetActive(false);
}

}  // namespace scenes
