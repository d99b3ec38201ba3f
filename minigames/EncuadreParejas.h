#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
struct UiLayout;
}  // namespace engine

// Frames the pairs board for the screen's shape. Upright, the camera keeps the place it was
// built at: the board fills the width and the creature lies below it. A turned screen is wide
// and short, so the same camera would show the board small, its top row under the banner
// and the display: there the camera comes down until the board fills the layout area's
// height, centred on the area, and the creature moves beside the board on the right, between
// it and the area's edge. A creature already flying off keeps flying from where it is.
class EncuadreParejas : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EncuadreParejas"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  engine::GameObject* Camara = nullptr;  // wired: the camera looking down on the table
  engine::GameObject* Avatar = nullptr;  // wired: the player's creature on the table
  // The board on the table (x across, z up the screen), tile edges included.
  glm::vec2 TableroMin{0.0f};
  glm::vec2 TableroMax{0.0f};

  struct Encuadre {
    glm::vec3 camara{0.0f};
    float nearClip = 0.3f;
    glm::vec3 avatar{0.0f};
  };
  // Where the camera and the creature go on this layout; `erguido` is the upright framing,
  // kept as it is.
  Encuadre Para(const engine::UiLayout& layout, float fieldOfView, const Encuadre& erguido) const;

 private:
  void Encuadra();
  Encuadre erguido_{};
  glm::vec3 avatarEnUso_{0.0f};  // the creature's place the last framing gave it
  bool listo_ = false;
};
