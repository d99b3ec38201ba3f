#include "rooms/animagrifo.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "rooms/TexturaPantalla.h"

namespace {
constexpr std::string_view kNivelAgua = "NivelAgua";
constexpr std::string_view kGrifo = "grifo";
constexpr float kDistanciaRayo = 50.0f;
constexpr float kFundido = 0.2f;
}  // namespace

const engine::MessageTableBase* animagrifo::Messages() const {
  static const engine::MessageTable<animagrifo> table{{"abregrifo", &animagrifo::abregrifo}};
  return &table;
}

const engine::FieldTableBase* animagrifo::Fields() const {
  using T = animagrifo;
  static const engine::FieldTable<T> table{
      {"nivelAgua", &T::nivelAgua},
      {"abierto", &T::abierto},
      {"clip", [](const T& t) {
         const engine::Animator* a = t.Clips();
         return a ? a->CurrentState() : std::string("null");
       }},
      {"ConoInfo.active", [](const T& t) { return engine::FieldText(t.ConoInfo != nullptr && t.ConoInfo->ActiveSelf()); }},
      {"muted", [](const T& t) {
         const auto* s = t.gameObject().GetComponent<engine::AudioSource>();
         return engine::FieldText(s == nullptr || s->mute);
       }}};
  return &table;
}

engine::Animator* animagrifo::Clips() const { return gameObject().GetComponent<engine::Animator>(); }

bool animagrifo::Sonando() const {
  const engine::Animator* a = Clips();
  return a && (a->InTransition() || a->NormalizedTime() < 1.0f);
}

void animagrifo::abregrifo() {
  if (engine::Animator* a = Clips()) a->CrossFade("abregrifo", kFundido);
}

void animagrifo::Agua(bool corre) {
  if (Particulas) {
    if (corre) Particulas->gameObject().SetActive(true);
    Particulas->SetEmission(corre);
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->mute = !corre;
}

void animagrifo::Cierra() {
  if (engine::Animator* a = Clips()) a->CrossFade("cierragrifo", kFundido);
  abierto = false;
  Agua(false);
}

void animagrifo::Start() {
  if (engine::Animator* a = Clips()) a->CrossFade("cierragrifo", kFundido);
  if (engine::GameObject* marca = Find(kNivelAgua)) {
    glm::vec3 p = marca->transform().Position();
    nivelAgua = p.y;
    p.y = kVacio;
    marca->transform().SetPosition(p);
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->mute = true;
}

void animagrifo::Update() {
  const engine::Input& in = input();
  // A press on the bath's widgets (the sponge, the towel, the exit) is theirs.
  if (in.PointerDown() && !in.PointerOverUi()) {
    const engine::Camera* camera = engine().MainCamera();
    const auto hit =
        camera ? engine().physics().Raycast(camera->ScreenPointToRay(in.PointerPosition()), kDistanciaRayo) : std::nullopt;
    if (hit) hitInfo = *hit;
    if (hit && hit->gameObject().Name() == kGrifo) {
      // A tap while the handle is still turning counts as closing it.
      if (abierto || Sonando()) {
        Cierra();
      } else {
        if (engine::Animator* a = Clips()) a->CrossFade("abregrifo", kFundido);
        abierto = true;
        Agua(true);
        if (ConoInfo) ConoInfo->SetActive(false);
      }
    }
  }
  if (!abierto) return;
  engine::GameObject* marca = Find(kNivelAgua);
  if (!marca) return;
  glm::vec3 p = marca->transform().Position();
  if (nivelAgua > p.y) {
    p.y += kLlenado * time().DeltaTime();
    marca->transform().SetPosition(p);
  } else {
    if (texturabtn) texturabtn->SetEnabled(true);
    Cierra();
  }
}
