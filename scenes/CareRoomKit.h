#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"

// What the kitchen, the bathroom and the bedroom build alike: the room's backdrop behind the
// creature, its music, the coin pill and the food badge's icon.
namespace scenes {

// The painted wall's size, and how many panels run on at each side of it for a wide view.
inline constexpr glm::vec2 kBackdropSize{16.0f, 17.0f};
inline constexpr int kBackdropWings = 2;
// A painted backdrop filling the view behind the creature, where the main room hangs its own.
engine::GameObject& BuildBackdrop(engine::Engine& engine, std::string name, std::shared_ptr<engine::Texture> texture);
// The room music on "Musica", looping; the room's controller mutes it by the player's setting.
engine::GameObject& BuildRoomMusic(engine::Engine& engine, std::shared_ptr<const engine::AudioClip> clip);
// The coin pill top-right, as in the main room; returns its number.
engine::Text& BuildCoinPill(engine::Engine& engine, engine::GameObject& canvas, std::string labelName);
// An apple on a warm tile, for the fullness badge.
std::shared_ptr<engine::Texture> FoodIcon();

}  // namespace scenes
