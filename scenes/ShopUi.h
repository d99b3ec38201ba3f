#pragma once

#include <memory>

#include "engine/Audio.h"
#include "scenes/UiBuilder.h"

class interfacejuegoprin;
class PlayV4VCAdButton;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct ShopSounds {
  std::shared_ptr<const engine::AudioClip> beep;    // a press
  std::shared_ptr<const engine::AudioClip> reward;  // coins received
};

// The main room's shop: the coins, three tabs over the sub-panels "PanelTienda1" (the
// backgrounds), "PanelTienda2" (the props) and "PanelTienda3" (care: medicine, potion, a new
// creature, a video for coins, the coin shop of the start menu), and the close button.
// Built hidden; the room's controller opens it.
engine::GameObject& BuildShopPanel(engine::Engine& e, engine::GameObject& canvas, interfacejuegoprin& c,
                                   const ShopSounds& sounds);

// A "watch a video for coins" button at `place` in `parent`, and its reward popup "+95",
// made a child of `popupParent` (the panel that holds the offer: the popup goes with it, and
// the button that times it only runs while that panel is open).
PlayV4VCAdButton& BuildVideoOffer(engine::Engine& e, engine::GameObject& parent, const ui::Place& place,
                                  engine::GameObject& popupParent, const ShopSounds& sounds);

}  // namespace scenes
