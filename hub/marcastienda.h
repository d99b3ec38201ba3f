#pragma once

#include <string_view>
#include <optional>
#include <vector>

#include "engine/UiBinding.h"

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The shop's "in use" marks: while the shop is open, the mark of the background and of the
// prop on show in the room is visible, every other one hidden. Mark n - 1 belongs to item n.
// Coins that arrive while it is open (a rewarded video) fire AlCambiarMonedas, so the coin
// labels follow.
class marcastienda : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "marcastienda"; }
  const engine::FieldTableBase* Fields() const override;

  void Update() override;

  std::vector<engine::GameObject*> MarcasFondos{};
  std::vector<engine::GameObject*> MarcasProps{};
  std::vector<engine::UiBinding> AlCambiarMonedas{};

 private:
  std::optional<int> monedas_;  // the coins last seen in the store
};
