/*
 * Describes the interface sounds as Tone settings and wraps each in a lazy clip, shared by all
 * callers through a function-local static.
 */
#include "scenes/content/UiSoundClips.h"

#include "scenes/content/Sounds.h"

namespace content {

namespace {
std::shared_ptr<const engine::AudioClip> Lazy(Tone tone) {
  // The tone is captured by copy because the caller's is a local. Only the samples are taken from
  // Synthesise, so the rate given here must match the one it uses.
  return engine::LazyClip(tone.name, kSampleRate, [tone] { return Synthesise(tone).samples; });
}
}  // namespace

std::shared_ptr<const engine::AudioClip> UiClick() {
  static const auto clip = [] {
    Tone t;
    t.name = "UiClick";
    t.seconds = 0.05f;
    t.startHz = 1500.0f;
    t.middleHz = 1350.0f;
    t.endHz = 1200.0f;
    t.volume = 0.3f;
    t.noise = 0.15f;
    return Lazy(t);
  }();
  return clip;
}

std::shared_ptr<const engine::AudioClip> SceneChangeSwish() {
  static const auto clip = [] {
    Tone t;
    t.name = "SceneChange";
    t.seconds = 0.25f;
    t.startHz = 420.0f;
    t.middleHz = 700.0f;
    t.endHz = 980.0f;
    t.volume = 0.25f;
    t.noise = 0.35f;
    t.harmonics = 0.2f;
    t.seed = 7;
    return Lazy(t);
  }();
  return clip;
}

}  // namespace content
