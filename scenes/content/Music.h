#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

// Background music: a short synthesised tune per room that loops without a seam.
namespace content {

// The loop for a room ("Intro", "seleccionaCriatura", "principal", ...); rooms without a
// tune of their own share the main room's. Built once per process.
std::shared_ptr<const engine::AudioClip> RoomMusic(std::string_view room);

// The loop of a tune named in the room registry: the main room's and the start menus' above,
// "cocina", "bathroom", "habitacion", "juegoparejas" or "Jumpgame"; none for another name.
std::shared_ptr<const engine::AudioClip> Music(std::string_view tune);

// A loop of plucked notes: `melody` in semitones above A3, one per eighth note (-99 rests),
// `bass` in semitones above A2, one per half bar; `brightness` 0..1 adds upper harmonics.
engine::AudioClip PluckedLoop(const std::string& name, float bpm, std::vector<int> melody, std::vector<int> bass,
                              float brightness);

}  // namespace content
