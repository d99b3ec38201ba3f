#pragma once

#include <memory>
#include <string_view>

#include "engine/Audio.h"

// The care rooms' sounds and their music loops, synthesised once per process.
namespace content {

struct CareSounds {
  std::shared_ptr<const engine::AudioClip> beep{};        // a click
  std::shared_ptr<const engine::AudioClip> cerrar{};      // a menu closing
  std::shared_ptr<const engine::AudioClip> lanza{};       // food thrown: a whoosh up
  std::shared_ptr<const engine::AudioClip> bocado{};      // a bite taken, then chewing: the kitchen creature's
  std::shared_ptr<const engine::AudioClip> noHambre{};    // refused: "mm-mm", falling
  std::shared_ptr<const engine::AudioClip> compra{};      // paid: a bright cash chime
  std::shared_ptr<const engine::AudioClip> sinMonedas{};  // coins short: a low buzz
  std::shared_ptr<const engine::AudioClip> lleno{};       // full tummy: a happy arpeggio
  std::shared_ptr<const engine::AudioClip> grifo{};       // the faucet running: a soft hiss, looping
  std::shared_ptr<const engine::AudioClip> chapoteo{};    // water: bubbly plops
  std::shared_ptr<const engine::AudioClip> frota{};       // sponge scrubbing
  std::shared_ptr<const engine::AudioClip> toalla{};      // towel rubbing
  std::shared_ptr<const engine::AudioClip> completo{};    // a bar completed: a sparkly chime
  std::shared_ptr<const engine::AudioClip> bostezo{};     // a yawn
  std::shared_ptr<const engine::AudioClip> ronquido{};    // a soft snore, looping
};
const CareSounds& CareRoomSounds();

// The loop of "cocina" (bouncy), "bathroom" (splashy) or "habitacion" (a lullaby).
std::shared_ptr<const engine::AudioClip> CareRoomMusic(std::string_view room);

}  // namespace content
