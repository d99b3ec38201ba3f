#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// The kitchen's food tray: the finger scrolls it sideways, half an inch of travel per
// unit, up to 5 units either way while dragging (4.9 kept on release).
class bandejacocina : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "bandejacocina"; }
  const engine::FieldTableBase* Fields() const override;

  void Update() override;

  bool isDragging = false;
  glm::vec2 startTouch{0.0f};      // the press, then the last drag frame (screen pixels)
  glm::vec2 scrollPosition{0.0f};  // accumulated horizontal drag (only x is used)

  // Screen pixels per tray unit: half an inch. A screen that reports no density counts as
  // 160 dpi, so the tray still scrolls instead of dividing by zero.
  float PixelesPorUnidad() const;
};
