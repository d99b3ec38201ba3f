#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {
struct Texture;
}

// The main room's decoration as pictures: the backgrounds (element 0 the room's own, 1..4
// sold in the shop), the props the shop sells, the coin, and the care items.
namespace content {

inline constexpr std::size_t kBackdropCount = 5;
// The scene object name of background i ("FondoSpace" is the one worn with the helmet).
std::string_view BackdropName(std::size_t i);
// The background pictures, painted once, in the order of BackdropName.
const std::vector<std::shared_ptr<engine::Texture>>& BackdropTextures();

// A shop prop: its scene object name, the label the shop gives it and its main colour.
struct PropLook {
  const char* name;
  const char* label;
  engine::Color color;
};
inline constexpr std::size_t kPropCount = 4;
const PropLook& Prop(std::size_t i);
// The shop's picture of prop i.
std::shared_ptr<engine::Texture> PropPicture(std::size_t i);

// A gold coin, for prices and purses.
std::shared_ptr<engine::Texture> CoinTexture();
// The shop's care items: a medicine bottle, a potion flask, a new egg.
std::shared_ptr<engine::Texture> MedicinePicture();
std::shared_ptr<engine::Texture> PotionPicture();
std::shared_ptr<engine::Texture> EggPicture();
// A film frame with a play mark: watch a video for coins.
std::shared_ptr<engine::Texture> VideoPicture();

}  // namespace content
