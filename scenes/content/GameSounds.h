#pragma once

#include <memory>

#include "engine/Audio.h"

// The minigames' sounds and music, synthesised once per process.
namespace content {

struct GameSounds {
  // Memory pairs.
  std::shared_ptr<const engine::AudioClip> gira{};     // a tile flipping over: a soft card flick
  std::shared_ptr<const engine::AudioClip> pareja{};   // a pair found: two bright rising notes
  std::shared_ptr<const engine::AudioClip> error{};    // a mismatch: a gentle falling "uh-oh"
  std::shared_ptr<const engine::AudioClip> ganada{};   // the game won: a little fanfare
  // Jumper.
  std::shared_ptr<const engine::AudioClip> bote{};     // a bounce off a platform
  std::shared_ptr<const engine::AudioClip> muelle{};   // a springy bounce off a moving platform
  std::shared_ptr<const engine::AudioClip> pajaro{};   // a bird's chirp as it flies in
  std::shared_ptr<const engine::AudioClip> caida{};    // falling off the bottom: a long slide down
  std::shared_ptr<const engine::AudioClip> monedas{};  // coins paid: a shower of small bells
};
const GameSounds& MinigameSounds();

// The loops of the two games: a bouncy, curious one for the pairs and a quick, sunny one for
// the jumper.
std::shared_ptr<const engine::AudioClip> PairsMusic();
std::shared_ptr<const engine::AudioClip> JumperMusic();

}  // namespace content
