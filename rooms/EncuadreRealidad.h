#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Keeps the camera room framed on a landscape screen, whose view is far wider than the
// camera image's 4:3: the image is scaled up to cover the whole view (cut at the top and
// bottom rather than leaving bare strips at the sides), and the mirror moves out to the top
// right corner of the layout area, clear of the banner, the notch and the controls below.
// A portrait screen keeps the room as built. Lives on the room's camera.
class EncuadreRealidad : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreRealidad"; }

  void Start() override;
  void Update() override;

  engine::Transform* Fondo = nullptr;   // wired: holds the image plane, scaled
  glm::vec2 TamFondo{1.0f};             // the plane's size as built, world units
  engine::Transform* Espejo = nullptr;  // wired: holds the mirror and its frame, moved
  glm::vec2 TamEspejo{0.0f};            // the mirror's size with its frame, world units

  // The gap between the mirror's frame and the area's top and right edges, in layout
  // pixels: the controls keep the same from the edges.
  static constexpr float kMargenEspejo = 20.0f;
  static constexpr float kSolape = 1.02f;  // how much the image overhangs the view

 private:
  engine::Camera* camara_ = nullptr;
  glm::vec3 espejoVertical_{0.0f};  // the mirror's place as built, kept for portrait
};
