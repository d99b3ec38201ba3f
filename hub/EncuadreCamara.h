#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Frames the main room for the screen's shape. Upright, the camera keeps the place and the
// field of view it was built with. Turned (the layout is landscape), it looks straight down
// the room at `Centro` from as far back as it takes for its view, at the creature's depth,
// to be at least `AnchoMinimo` wide and `AltoMinimo` tall, and narrows its angle so that the
// background hanging behind still fills the view from side to side: the creature keeps one
// size against the tiles and the buttons whatever the aspect, and no bare wall shows at the
// sides. Follows the layout every frame: a window turned or resized changes it.
class EncuadreCamara : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreCamara"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override { Update(); }
  void Update() override;

  struct Encuadre {
    float distancia = 0.0f;      // from the camera to the creature's depth, world units
    float campoVertical = 0.0f;  // degrees
  };
  // The turned framing on a screen of this aspect (width over height).
  Encuadre Apaisado(float aspecto) const;

  // Turned: the point at the creature's depth the camera looks through; the creature stands
  // in the middle of the room, so a point right of it and above puts it left and lower.
  glm::vec3 Centro{0.4f, 1.55f, 0.0f};
  float AnchoMinimo = 8.0f;
  float AltoMinimo = 4.5f;
  float AnchoMaximo = 11.0f;  // past this, on very wide windows, the view comes in from above and below
  // The background behind: its width, centred on the room, and how far behind the creature.
  float AnchoFondo = 16.0f;
  float FondoDetras = 9.4f;

  bool EnApaisado = false;  // framed for landscape now (set here)

 private:
  bool guardado_ = false;
  glm::vec3 posicionVertical_{0.0f};
  float campoVertical_ = 60.0f;
};
