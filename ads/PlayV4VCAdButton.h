#pragma once

#include <memory>
#include <string_view>

#include "engine/AdService.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The rewarded video button, coin variant: a press plays a video when the video-ads service
// has one ready; a video watched to the end pays 95 coins and pops up the reward for about
// five seconds (it grows in, holds, shrinks away with a beep). A skipped or failed video
// pays nothing.
class PlayV4VCAdButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kPlacement = "rewardedVideo";
  static constexpr int kRecompensa = 95;  // coins for a video watched to the end

  std::string_view ClassName() const override { return "PlayV4VCAdButton"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Bound to the button.
  void PerformButtonPressLogic();
  // The video's end, as the service reports it: pays only a finished one.
  void RewardUserAndUpdateCooldownTime(engine::VideoResult result);

  std::shared_ptr<const engine::AudioClip> beep{};   // every press, and the popup closing
  std::shared_ptr<const engine::AudioClip> beep2{};  // the reward granted
  engine::GameObject* InfoPuntos = nullptr;           // the reward popup (it carries a pulse)
  float Tmsg = 0.0f;  // game time the popup opened; 0 = no popup timing
  int Estado = 0;     // popup: 0 idle, 1 growing, 2 shrinking

 private:
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip);
};
