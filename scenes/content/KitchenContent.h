#pragma once

#include <memory>
#include <string_view>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/RenderModel.h"

// The kitchen's looks: the foods as the player knows them, the tray they ride on and
// the tiled kitchen behind the creature.
namespace content {

// Hangs the parts of a food under `item`: about 0.9 units across and 0.8 high, standing on
// y = 0. Any name without looks of its own gets nothing.
void BuildFoodLooks(engine::Engine& e, std::string_view food, engine::GameObject& item);

// How a food of the kitchen's list looks: "Leche" (a milk bottle), "Galletas" (a stack of
// chocolate-chip biscuits), "Crema" (a cup of whipped cream with a cherry), "Donuts" (an iced
// ring doughnut with sprinkles), "Cake" (a round iced cake with a candle), "Burguer" (a burger
// in a sesame bun), "Sandwich" (a layered sandwich); and the colour of its buy button.
struct FoodLooks {
  std::string_view food;
  void (*build)(engine::Engine& e, engine::GameObject& item);
  engine::Color button;
};
// The looks of that food, or none.
const FoodLooks* LooksOfFood(std::string_view food);

// The wooden tray: a long rounded board with a rim, centred on its object.
void BuildTrayLooks(engine::Engine& e, engine::GameObject& tray, float length);

// The tiled wall with a window, shelves and a hanging pan, 128 x 128.
std::shared_ptr<engine::Texture> KitchenWall();
// Black and white floor tiles, 32 x 32, repeating.
std::shared_ptr<engine::Texture> KitchenFloor();

}  // namespace content
