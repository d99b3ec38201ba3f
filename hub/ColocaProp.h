#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Keeps a prop of the main room where the player sees it whatever the screen's shape: across,
// it stands under a point of the layout area (so it keeps clear of the status tiles down the
// left and of the screen's edges, and comes in from the edge of a turned phone's column);
// its depth and height in the room stay as built. Placed every frame, as a banner coming or
// going changes the area.
class ColocaProp : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ColocaProp"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override { Update(); }
  void Update() override;

  // The point across the area the prop's centre stands under: a fraction of the area's width
  // (0 its left edge, 1 its right) and then this many layout pixels to the right.
  float Ancla = 1.0f;
  float Aparte = -100.0f;
  // The same while the layout is landscape, where the room's buttons run down the right.
  float AnclaApaisado = 1.0f;
  float AparteApaisado = -420.0f;
};
