#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace scenes {

// Paints its object's background when the object is first shown, not when the room is
// built: a whole background at phone resolution takes a few milliseconds to paint, and a
// room shows only one of its five (the main room's builder paints the one it opens with
// ahead). Once painted, a background is kept for the process.
class BackdropPainter : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "BackdropPainter"; }
  void Start() override;
};

}  // namespace scenes
