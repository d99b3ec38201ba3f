#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// A texture drawn in a pixel rectangle of the screen (its inset: x, y, width, height) placed
// relative to the screen's centre, x to the right and y upwards. It shows through the
// retained UI's image on its object and takes presses as a UI widget does; disabling it hides
// it and lets presses through. The bath's sponge and towel are two of these.
class TexturaPantalla : public engine::Behaviour {
 public:
  struct Inset {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };

  std::string_view ClassName() const override { return "TexturaPantalla"; }
  const engine::FieldTableBase* Fields() const override;

  void Awake() override;

  const Inset& pixelInset() const { return inset_; }
  void SetPixelInset(const Inset& inset);
  // Whether a screen point (pixels from the bottom-left) lies inside the drawn rectangle.
  bool HitTest(glm::vec2 screenPoint) const;

 protected:
  void OnEnabledChanged(bool enabled) override;

 private:
  void Place();
  Inset inset_{};
};
