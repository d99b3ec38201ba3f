#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/AdService.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The rewarded video button of the memory pairs game: a video watched to the end pays 95
// points ("puntos"), saves them, and shows the reward popup for five seconds.
namespace puntos {

class PlayV4VCAdButton : public engine::Behaviour {
 public:
  static constexpr int kRecompensa = 95;  // points for a video watched to the end

  std::string_view ClassName() const override { return "PlayV4VCAdButton"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Bound to the button: asks about the service's default placement, shows `zoneID`.
  void PerformButtonPressLogic();
  void Recompensa(engine::VideoResult result);
  // Adds `cuan` points, saves the store and plays the cash sound.
  void GanaPuntos(int cuan);

  std::string zoneID = "rewardedVideo";          // the placement shown
  std::shared_ptr<const engine::AudioClip> Cash{};  // points granted
  engine::GameObject* InfoPuntos = nullptr;       // the reward popup
  float Tmsg = 0.0f;  // game time the popup opened; 0 = none
};

}  // namespace puntos
