#include "hub/MascotaMenu.h"

#include <algorithm>

#include "core/AdnComun.h"
#include "core/AdnGuardado.h"
#include "core/PoseCriatura.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "engine/Time.h"
#include "engine/UiLayout.h"

namespace {
constexpr float kAlcance = 50.0f;  // how far a tap reaches into the menu's little scene
}  // namespace

const engine::FieldTableBase* MascotaMenu::Fields() const {
  using M = MascotaMenu;
  static const engine::FieldTable<M> table{
      {"Toques", &M::Toques},
      {"Riendo", &M::Riendo},
      {"anim", [](const M& m) { return m.anim ? m.anim->CurrentState() : std::string("null"); }},
      {"Escala", [](const M& m) { return engine::FieldText(m.transform().LocalScale()); }},
      {"Meshgato.mesh", [](const M& m) { return m.Meshgato ? adn::NombreDe(m.Meshgato->mesh) : std::string("null"); }},
      {"Meshgato.texture",
       [](const M& m) {
         const engine::Material* mat = m.Meshgato ? m.Meshgato->material() : nullptr;
         return mat ? adn::NombreDe(mat->mainTexture) : std::string("null");
       }},
      {"Meshgato.color",
       [](const M& m) {
         const engine::Material* mat = m.Meshgato ? m.Meshgato->material() : nullptr;
         return mat ? engine::FieldText(mat->color) : std::string("null");
       }},
      {"matOjos.texture", [](const M& m) { return m.matOjos ? adn::NombreDe(m.matOjos->mainTexture) : std::string("null"); }},
  };
  return &table;
}

void MascotaMenu::Start() {
  escalaInicial_ = transform().LocalScale();
  sitioVertical_ = transform().Position();
  Encuadra();
  const MiAdn r = adn::LeeAdnGuardado(prefs(), log());
  adn::MuestraAdn(r, {Aspectos, Pieles, txOjos, matOjos.get(), Meshgato}, transform(), escalaInicial_, log());
}

void MascotaMenu::Encuadra() {
  const engine::UiLayout layout = engine().uiLayout();
  const engine::Camera* camera = engine().MainCamera();
  if (!layout.landscape || !camera) {
    transform().SetPosition(sitioVertical_);
    return;
  }
  // The camera's view spans the whole screen's height: the pet keeps its size in layout
  // pixels by standing as much further off as the screen is taller than the layout's 640.
  const float altura = layout.screen.Size().y / layout.scale / engine::UiLayout::kLandscapeReferenceSize.y;
  const glm::vec2 punto = layout.area.min + SitioApaisado * layout.area.Size();
  transform().SetPosition(camera->ScreenToWorldPoint({punto.x, punto.y, DistanciaApaisada * altura}));
}

void MascotaMenu::Update() {
  // Every frame: a window can be turned or resized at any time.
  Encuadra();
  Riendo = std::max(Riendo - time().DeltaTime(), 0.0f);
  if (Pose) {
    // A quick squash that springs back, with a grin and perked ears while it laughs.
    const float k = Alegria > 0.0f ? Riendo / Alegria : 0.0f;
    PoseCriatura::Gesto gesto;
    gesto.sonrisa = k > 0.0f ? 1.0f : 0.0f;
    gesto.parpado = k > 0.0f ? 1.0f : 0.0f;  // eyes shut in a laugh
    gesto.orejas = 12.0f * k;
    gesto.escala = {1.0f + 0.12f * k, 1.0f - 0.15f * k, 1.0f + 0.12f * k};
    Pose->Animo = gesto;
  }

  // A press that went down on a button is the menu's, not a tap on the pet.
  if (!input().PointerDown() || input().PointerOverUi()) return;
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const auto hit = engine().physics().Raycast(camera->ScreenPointToRay(input().PointerPosition()), kAlcance);
  if (!hit || &hit->gameObject() != &gameObject()) return;
  ++Toques;
  Riendo = Alegria;
  if (anim) anim->CrossFade("A_Salta", 0.1f);
  if (engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>(); source && RuidoRisa) {
    source->PlayOneShot(RuidoRisa);
  }
}
