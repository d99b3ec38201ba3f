#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

class BaseImage;

// The splash: shows its images one after another, each for the time its `play` and `hide`
// ask, then loads the scene that follows this one in the scene order. The back key leaves
// at once for that scene, so the splash is never a place the player is stuck in.
class SplashImages : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SplashImages"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Leaves for the next scene now (the back key does this).
  void Salta();

  std::vector<BaseImage*> splashImages;  // in showing order

 private:
  engine::Sequence Secuencia();
  void Siguiente();
  int shown_ = 0;        // how many images have started
  bool leaving_ = false;
};
