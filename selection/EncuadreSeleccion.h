#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

// Frames the candidate for the screen's shape. A landscape screen is short and shares its
// height with the banner, the title and the buttons below: there the camera closes in and
// moves so that the candidate fills the band the layout leaves free between them, whole and
// clear of the side arrows. A portrait screen keeps the camera as built. Lives on the camera.
class EncuadreSeleccion : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreSeleccion"; }

  void Start() override;
  void Update() override;

  glm::vec3 Objetivo{0.0f};       // the candidate's middle, where it sits, world units
  glm::vec2 TamObjetivo{1.0f};    // the room it takes, hops and arms included, world units
  // The band's edges, in landscape layout pixels from the area's edges: under the count,
  // over the buttons, inside the side arrows.
  float MargenArriba = 0.0f;
  float MargenAbajo = 0.0f;
  float MargenLados = 0.0f;

 private:
  engine::Camera* camara_ = nullptr;
  float campoVertical_ = 60.0f;  // the camera's field and place as built, kept for portrait
  glm::vec3 posicion_{0.0f};
};
