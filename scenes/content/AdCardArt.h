#pragma once

#include <memory>

namespace engine {
struct Texture;
}

// Pictures of the house adverts: the game's own offers.
namespace content {

// A pet face under five gold stars: rate the game.
std::shared_ptr<engine::Texture> RateCardArt();
// Three game tiles fanned out: the maker's other games.
std::shared_ptr<engine::Texture> MoreGamesCardArt();
// A play triangle in a speech bubble: the maker's video channel.
std::shared_ptr<engine::Texture> ChannelCardArt();

}  // namespace content
