#include "ads/PlayV4VCAdButton.h"

#include <functional>
#include <string>

#include "ads/VideoUnaVez.h"
#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "engine/Engine.h"
#include "feedback/botonvibra.h"

const engine::MessageTableBase* PlayV4VCAdButton::Messages() const {
  static const engine::MessageTable<PlayV4VCAdButton> table{
      {"PerformButtonPressLogic", &PlayV4VCAdButton::PerformButtonPressLogic}};
  return &table;
}

const engine::FieldTableBase* PlayV4VCAdButton::Fields() const {
  using P = PlayV4VCAdButton;
  using Reader = std::function<std::string(const P&)>;
  static const engine::FieldTable<P> table{
      {"Tmsg", &P::Tmsg},
      {"Estado", &P::Estado},
      {"InfoPuntos.active",
       Reader([](const P& p) { return engine::FieldText(p.InfoPuntos && p.InfoPuntos->ActiveSelf()); })},
      {"InfoPuntos.scale", Reader([](const P& p) {
         return p.InfoPuntos ? engine::FieldText(p.InfoPuntos->transform().LocalScale()) : std::string("null");
       })}};
  return &table;
}

void PlayV4VCAdButton::Start() {
  if (InfoPuntos) InfoPuntos->SetActive(false);
}

void PlayV4VCAdButton::Suena(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void PlayV4VCAdButton::PerformButtonPressLogic() {
  Suena(beep);
  engine::AdService& ads = engine().ads();
  if (!ads.IsReady(kPlacement)) return;
  ads.ShowVideo(std::string(kPlacement), VideoUnaVez(*this, [](engine::Behaviour& b, engine::VideoResult r) {
                  static_cast<PlayV4VCAdButton&>(b).RewardUserAndUpdateCooldownTime(r);
                }));
}

void PlayV4VCAdButton::RewardUserAndUpdateCooldownTime(engine::VideoResult result) {
  log().Trace("Granting the user a reward...");
  if (result != engine::VideoResult::Finished) return;
  Monedero(prefs(), log()).Cobra(kRecompensa);
  if (!InfoPuntos) return;
  if (auto* pulso = InfoPuntos->GetComponent<botonvibra>()) pulso->SetEnabled(false);
  Estado = 1;
  InfoPuntos->transform().SetLocalScale(glm::vec3(0.1f));
  InfoPuntos->SetActive(true);
  Tmsg = static_cast<float>(time().GameTime());
  Suena(beep2);
}

void PlayV4VCAdButton::Update() {
  const float dt = time().DeltaTime();
  if (InfoPuntos && InfoPuntos->ActiveSelf()) {
    engine::Transform& t = InfoPuntos->transform();
    if (Estado == 1) {
      t.SetLocalScale(glm::mix(t.LocalScale(), glm::vec3(1.0f), std::clamp(10.0f * dt, 0.0f, 1.0f)));
    } else if (Estado == 2) {
      t.SetLocalScale(glm::mix(t.LocalScale(), glm::vec3(0.1f), std::clamp(20.0f * dt, 0.0f, 1.0f)));
      if (t.LocalScale().x < 0.2f) {
        Estado = 0;
        InfoPuntos->SetActive(false);
      }
    }
  }
  if (Tmsg > 0.0f && static_cast<float>(time().GameTime()) - Tmsg > 5.0f) {
    Tmsg = 0.0f;
    Estado = 2;
    Suena(beep);
  }
}
