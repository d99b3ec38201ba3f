#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Camera;
}

// Frames the candidate for the screen's shape: a landscape screen is short, so the camera
// closes in there and the candidate fills the band between the title and the buttons below
// it, as large as on a phone held upright; a portrait screen keeps the camera's own field.
class EncuadreSeleccion : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreSeleccion"; }

  void Start() override;
  void Update() override;

  // The vertical field of view in landscape, degrees.
  static constexpr float kCampoApaisado = 48.0f;

 private:
  engine::Camera* camara_ = nullptr;
  float campoVertical_ = 60.0f;  // the camera's field as built, kept for portrait
};
