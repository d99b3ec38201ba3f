#include "ads/puntos/PlayV4VCAdButton.h"

#include <functional>

#include "ads/VideoUnaVez.h"
#include "core/ClavesGuardadas.h"
#include "core/SumaTope.h"
#include "engine/Engine.h"

namespace puntos {

const engine::MessageTableBase* PlayV4VCAdButton::Messages() const {
  static const engine::MessageTable<PlayV4VCAdButton> table{
      {"PerformButtonPressLogic", &PlayV4VCAdButton::PerformButtonPressLogic},
      {"GanaPuntos", &PlayV4VCAdButton::GanaPuntos}};
  return &table;
}

const engine::FieldTableBase* PlayV4VCAdButton::Fields() const {
  using P = PlayV4VCAdButton;
  using Reader = std::function<std::string(const P&)>;
  static const engine::FieldTable<P> table{
      {"zoneID", &P::zoneID},
      {"Tmsg", &P::Tmsg},
      {"InfoPuntos.active",
       Reader([](const P& p) { return engine::FieldText(p.InfoPuntos && p.InfoPuntos->ActiveSelf()); })}};
  return &table;
}

void PlayV4VCAdButton::Start() {
  if (InfoPuntos) InfoPuntos->SetActive(false);
  zoneID = "rewardedVideo";
}

void PlayV4VCAdButton::PerformButtonPressLogic() {
  log().Trace("Boton pulsado");
  engine::AdService& ads = engine().ads();
  if (!ads.IsReady("")) return;
  ads.ShowVideo(zoneID, VideoUnaVez(*this, [](engine::Behaviour& b, engine::VideoResult r) {
                  static_cast<PlayV4VCAdButton&>(b).Recompensa(r);
                }));
}

void PlayV4VCAdButton::Recompensa(engine::VideoResult result) {
  log().Trace("Granting the user a reward...");
  if (result != engine::VideoResult::Finished) return;
  GanaPuntos(kRecompensa);
  if (InfoPuntos) InfoPuntos->SetActive(true);
  Tmsg = static_cast<float>(time().GameTime());
}

void PlayV4VCAdButton::GanaPuntos(int cuan) {
  prefs().SetInt(claves::Puntos, SumaTope(prefs().GetInt(claves::Puntos, 0), cuan));
  prefs().Save();
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(Cash);
}

void PlayV4VCAdButton::Update() {
  if (Tmsg > 0.0f && static_cast<float>(time().GameTime()) - Tmsg > 5.0f) {
    Tmsg = 0.0f;
    if (InfoPuntos) InfoPuntos->SetActive(false);
  }
}

}  // namespace puntos
