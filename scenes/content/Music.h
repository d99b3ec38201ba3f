#pragma once

#include <memory>
#include <string_view>

#include "engine/Audio.h"

// Background music: a short synthesised tune per room that loops without a seam.
namespace content {

// The loop for a room ("Intro", "seleccionaCriatura", "principal", ...); rooms without a
// tune of their own share the main room's. Built once per process.
std::shared_ptr<const engine::AudioClip> RoomMusic(std::string_view room);

}  // namespace content
