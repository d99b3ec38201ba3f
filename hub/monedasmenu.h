#pragma once

#include <optional>
#include <string_view>

#include "engine/Behaviour.h"

class menuini;

namespace engine {
class Text;
}

// Keeps the start menu's coins and the store in step while the menu's shop panel is open:
// the menu works with its class-wide count (stored on Play), a rewarded video adds to the
// store. On opening, the store takes the menu's count (on a first run the starting purse is
// not stored yet, and a reward must add to it, not replace it); a change that lands in the
// store afterwards becomes the menu's count, shown on both labels.
class monedasmenu : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "monedasmenu"; }
  void Update() override;

  menuini* Menu = nullptr;             // whose count and label follow
  engine::Text* Etiqueta = nullptr;    // the shop's own coin label

 private:
  std::optional<int> escrito_;  // what the store held after the last step
};
