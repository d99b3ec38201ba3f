/*
 * Builds the minigames' short effects and their two music loops in code. An effect is either a
 * single synthesised Tone or several mixed by Sequence, and Make gathers them all in one
 * GameSounds. The effects are made together on the first call of MinigameSounds, while each loop
 * waits for its own first call; later calls return the same clips.
 */
#include "scenes/content/GameSounds.h"

#include <algorithm>
#include <vector>

#include "scenes/content/Music.h"
#include "scenes/content/Sounds.h"

namespace content {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

Clip Share(engine::AudioClip clip) { return std::make_shared<const engine::AudioClip>(std::move(clip)); }

// Tones one after another (each starting `step` seconds after the last), mixed into one clip.
engine::AudioClip Sequence(std::string name, const std::vector<Tone>& tones, float step) {
  engine::AudioClip out;
  out.name = std::move(name);
  out.sampleRate = kSampleRate;
  for (std::size_t k = 0; k < tones.size(); ++k) {
    const engine::AudioClip part = Synthesise(tones[k]);
    // Offsets count in kSampleRate and only the part's samples are read, so Synthesise has to work
    // at that same rate.
    const auto start = static_cast<std::size_t>(step * static_cast<float>(k) * static_cast<float>(kSampleRate));
    // Grows the mix only when this tone ends past it, so a short tone after a long one cuts
    // nothing off; new samples start silent.
    if (out.samples.size() < start + part.samples.size()) out.samples.resize(start + part.samples.size(), 0.0f);
    for (std::size_t i = 0; i < part.samples.size(); ++i) {
      // Tones longer than the step overlap and add up, as in Pareja, where a 0.14 s note meets the
      // next after 0.1 s. The clamp keeps the sum within -1 to 1.
      out.samples[start + i] = std::clamp(out.samples[start + i] + part.samples[i], -1.0f, 1.0f);
    }
  }
  return out;
}

// The same pitch in all three places holds the note steady, unlike the sliding tones in Make.
Tone Note(float hz, float seconds, float volume, float harmonics = 0.4f) {
  return Tone{"", seconds, hz, hz, hz, volume, 0.0f, 0.0f, harmonics, 1};
}

GameSounds Make() {
  GameSounds s;
  s.gira = Share(Synthesise({"Gira", 0.09f, 900.0f, 1500.0f, 700.0f, 0.25f, 0.0f, 0.55f, 0.0f, 3}));
  s.pareja = Share(Sequence("Pareja", {Note(784.0f, 0.14f, 0.3f), Note(1175.0f, 0.22f, 0.3f)}, 0.1f));
  s.error = Share(Sequence("Error", {Note(392.0f, 0.16f, 0.28f, 0.2f), Note(311.0f, 0.26f, 0.28f, 0.2f)}, 0.15f));
  // The last note starts at 3 * 0.13 = 0.39 s and is held for 0.5 s, so the fanfare lasts about
  // 0.89 s.
  s.ganada = Share(Sequence("Ganada", {Note(523.0f, 0.14f, 0.3f), Note(659.0f, 0.14f, 0.3f), Note(784.0f, 0.14f, 0.3f),
                                       Note(1047.0f, 0.5f, 0.32f)},
                            0.13f));
  s.bote = Share(Synthesise({"Bote", 0.16f, 260.0f, 520.0f, 680.0f, 0.35f, 0.0f, 0.0f, 0.3f, 5}));
  s.muelle = Share(Synthesise({"Muelle", 0.3f, 300.0f, 900.0f, 600.0f, 0.3f, 18.0f, 0.0f, 0.4f, 6}));
  s.pajaro = Share(Sequence("Pajaro", {Tone{"", 0.07f, 2600.0f, 3400.0f, 2800.0f, 0.18f, 0.0f, 0.0f, 0.1f, 7},
                                       Tone{"", 0.09f, 2800.0f, 3800.0f, 3000.0f, 0.18f, 0.0f, 0.0f, 0.1f, 8}},
                            0.1f));
  s.caida = Share(Synthesise({"Caida", 0.9f, 900.0f, 420.0f, 110.0f, 0.32f, 7.0f, 0.0f, 0.3f, 9}));
  std::vector<Tone> bells;
  // Even bells take the higher pitch, so the shower starts high and alternates.
  for (int k = 0; k < 6; ++k) bells.push_back(Note(k % 2 ? 1568.0f : 2093.0f, 0.12f, 0.22f, 0.6f));
  s.monedas = Share(Sequence("Monedas", bells, 0.06f));
  return s;
}

}  // namespace

const GameSounds& MinigameSounds() {
  static const GameSounds sounds = Make();
  return sounds;
}

// Each caller shares the one stored clip, which the static keeps alive even when nobody else holds
// it.
std::shared_ptr<const engine::AudioClip> PairsMusic() {
  static const Clip clip = Share(PluckedLoop("Musica juegoparejas", 104.0f,
                                             {0, -99, 7, 4, 9, -99, 7, -99, 5, 4, 2, -99, 4, 7, 0, -99,
                                              0, -99, 7, 4, 12, -99, 11, 9, 7, 5, 4, 2, 0, -99, -99, -99},
                                             {0, 0, 5, 5, 7, 7, 0, 0}, 0.35f));
  return clip;
}

std::shared_ptr<const engine::AudioClip> JumperMusic() {
  // As in PairsMusic, 32 melody entries go with eight in the second list, four to one; keep that
  // ratio when editing either.
  static const Clip clip = Share(PluckedLoop("Musica Jumpgame", 132.0f,
                                             {12, 7, 4, 7, 12, 14, 16, -99, 14, 11, 7, 11, 14, 16, 19, -99,
                                              17, 14, 9, 14, 17, 16, 14, 12, 11, 12, 14, 7, 12, -99, -99, -99},
                                             {0, 0, 7, 7, 5, 5, 7, 7}, 0.45f));
  return clip;
}

}  // namespace content
