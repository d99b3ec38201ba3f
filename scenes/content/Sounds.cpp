/*
 * Computes sound clips sample by sample at kSampleRate, with no recorded input. Synthesise turns a
 * Tone's parameters straight into a clip and applies its own volume and fades. The named sounds
 * below it work differently: each fills a silent buffer from oscillators, seeded noise, filters or
 * struck rings, caring only about relative loudness, then hands the buffer to Finish, which sets
 * the level and fades the ends. Noise, LowPass and the running phases carry state from one sample
 * to the next, so the loops must run in sample order. The seeds are fixed, so a sound comes out
 * the same each time it is built.
 */
#include "scenes/content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace content {

engine::AudioClip Synthesise(const Tone& tone) {
  constexpr float kTwoPi = 6.28318530717959f;
  engine::AudioClip clip;
  clip.name = tone.name;
  clip.sampleRate = kSampleRate;
  // At least one sample is made, so a zero or negative length still gives a valid clip and the
  // division by count below is defined. 0.2 s gives about 4410 samples.
  const auto count = static_cast<std::size_t>(std::max(1.0f, tone.seconds * static_cast<float>(kSampleRate)));
  clip.samples.resize(count);
  float phase = 0.0f;
  std::uint32_t state = tone.seed * 747796405u + 2891336453u;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);  // 0..1 through the sound
    // A bend through three points: start, middle, end.
    const float hz = t < 0.5f ? tone.startHz + (tone.middleHz - tone.startHz) * (t * 2.0f)
                              : tone.middleHz + (tone.endHz - tone.middleHz) * ((t - 0.5f) * 2.0f);
    // The phase is accumulated step by step because the pitch moves; computing sin(2 pi * hz * t)
    // from the current hz would bend the pitch wrongly.
    phase += kTwoPi * hz / static_cast<float>(kSampleRate);
    // Wrapping keeps the float small and so precise. The harmonics use whole multiples of the
    // phase, so dropping a full turn causes no jump in them.
    if (phase > kTwoPi) phase -= kTwoPi;
    float wave = std::sin(phase) + tone.harmonics * (0.5f * std::sin(2.0f * phase) + 0.25f * std::sin(3.0f * phase));
    state = state * 1664525u + 1013904223u;
    // The shift keeps the upper 24 bits, which a float holds exactly: 0..16777215 divided by
    // 8388608 is 0 to just under 2, and minus 1 gives -1 to just under 1.
    const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    wave = wave * (1.0f - tone.noise) + noise * tone.noise;
    const float seconds = t * tone.seconds;
    // The sound rises over 8 ms and falls over its last 30 ms. The two factors multiply, so a tone
    // shorter than 38 ms never reaches its full volume.
    const float attack = std::min(1.0f, seconds / 0.008f);
    const float release = std::min(1.0f, (1.0f - t) * tone.seconds / 0.03f);
    const float tremolo =
        tone.tremoloHz > 0.0f ? 0.5f + 0.5f * std::sin(kTwoPi * tone.tremoloHz * seconds) : 1.0f;
    // With harmonics at 1 the wave can pass 1 before the volume is applied, so the clamp holds it
    // to the sample range.
    clip.samples[i] = std::clamp(wave * tone.volume * attack * release * tremolo, -1.0f, 1.0f);
  }
  return clip;
}

}  // namespace content

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSampleRate);

// White noise in -1..1 from a seed of its own.
class Noise {
 public:
  // Scrambles the seed with the same constants as Synthesise, so small neighbouring seeds start
  // far apart.
  explicit Noise(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// A one-pole low-pass filter with its corner at `hz`.
class LowPass {
 public:
  // The share of the gap to the input closed at each sample: about 0.09 for a 320 Hz corner, about
  // 0.72 for 4500 Hz.
  explicit LowPass(float hz) : a_(1.0f - std::exp(-2.0f * kPi * hz / kRate)) {}
  // The output is remembered in y_, so a filter belongs to one signal and must be called exactly
  // once per sample.
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_;
  float y_ = 0.0f;
};

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

float Seconds(std::size_t i) { return static_cast<float>(i) / kRate; }

// Scales the samples to the given peak and fades both ends over a few milliseconds.
engine::AudioClip Finish(std::string name, std::vector<float> samples, float peak) {
  float top = 0.0f;
  for (float s : samples) top = std::max(top, std::abs(s));
  // A buffer of pure silence stays silent instead of dividing by zero.
  const float gain = top > 0.0f ? peak / top : 0.0f;
  // 6 ms is 132 samples. The cap at half the buffer keeps the two fades from overlapping, and for
  // a single sample it gives 0, so neither division below is reached.
  const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(0.006f * kRate), samples.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float edge = 1.0f;
    if (i < fade) edge = static_cast<float>(i) / static_cast<float>(fade);
    // Counted from the last sample, which therefore ends at exactly 0. The subtraction cannot
    // wrap, since i stays below the size.
    if (samples.size() - 1 - i < fade) edge = std::min(edge, static_cast<float>(samples.size() - 1 - i) / static_cast<float>(fade));
    samples[i] = std::clamp(samples[i] * gain * edge, -1.0f, 1.0f);
  }
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  clip.samples = std::move(samples);
  return clip;
}

// A decaying sine added at `start` seconds: the ring of a struck piece of wood.
void Ring(std::vector<float>& out, float start, float hz, float decay, float amplitude) {
  const std::size_t first = static_cast<std::size_t>(start * kRate);
  for (std::size_t i = first; i < out.size(); ++i) {
    const float t = Seconds(i - first);
    // After eight decay times the ring is down to about 0.0003 of its start, so the rest is
    // skipped; a 4 ms decay stops after 32 ms.
    if (t > decay * 8.0f) break;
    // Adds to what is already there, so rings may overlap. One that starts past the end of the
    // buffer adds nothing.
    out[i] += amplitude * std::exp(-t / decay) * std::sin(2.0f * kPi * hz * t);
  }
}

}  // namespace

// The pitch drops from 900 Hz towards 520 Hz with a 25 ms time constant, under an envelope that
// opens in a few milliseconds and dies away over about 45.
engine::AudioClip Boop(std::string name) {
  std::vector<float> s = Silence(0.14f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    const float hz = 520.0f + 380.0f * std::exp(-t / 0.025f);
    phase += 2.0f * kPi * hz / kRate;
    const float envelope = (1.0f - std::exp(-t / 0.004f)) * std::exp(-t / 0.045f);
    s[i] = envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase));
  }
  return Finish(std::move(name), std::move(s), 0.3f);
}

engine::AudioClip Purr(std::string name) {
  std::vector<float> s = Silence(1.05f);
  Noise noise(17);
  LowPass body(320.0f);
  LowPass smooth(500.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    // Breathing out for the first half, in (softer, a little higher) for the second.
    const bool out = t < 0.56f;
    // Two half-sine swells: out from 0 to 0.56 s, a silent gap to 0.6 s, then in for 0.45 s, which
    // ends with the buffer at 1.05 s. Changing one length means changing the others.
    const float breath = out ? std::sin(kPi * t / 0.56f) : (t > 0.6f ? 0.7f * std::sin(kPi * (t - 0.6f) / 0.45f) : 0.0f);
    // A raised cosine that touches zero 26 times a second; the power of 1.5 narrows the pulses and
    // widens the gaps between them.
    const float pulse = std::pow(0.5f - 0.5f * std::cos(2.0f * kPi * 26.0f * t), 1.5f);
    phase += 2.0f * kPi * (out ? 52.0f : 58.0f) / kRate;
    const float tone = std::sin(phase) + 0.5f * std::sin(2.0f * phase);
    // The filter removes most of the noise's energy, so the factor of 6 brings the rumble back up
    // beside the tone.
    const float rumble = body(noise.Next()) * 6.0f;
    s[i] = smooth(breath * pulse * (0.6f * tone + rumble));
  }
  return Finish(std::move(name), std::move(s), 0.35f);
}

// Builds a voice from up to 14 harmonics of one gliding pitch, each weighted by how near it lies
// to two moving resonances. The pitch and the resonances move separately, which is what makes
// vowels out of a plain glide.
engine::AudioClip Meow(std::string name) {
  constexpr float kLength = 0.62f;
  std::vector<float> s = Silence(kLength);
  constexpr int kHarmonics = 14;
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    // The pitch rises to its top at 0.3 s and falls lower than it began.
    const float rise = 0.5f - 0.5f * std::cos(kPi * std::min(t / 0.3f, 1.0f));
    const float fall = t > 0.3f ? 0.5f - 0.5f * std::cos(kPi * std::min((t - 0.3f) / 0.32f, 1.0f)) : 0.0f;
    // Ignoring the vibrato of 1.5 percent, the pitch starts at 480 Hz, tops out at 760 and ends at
    // 480 + 280 - 340 = 420.
    const float f0 = (480.0f + 280.0f * rise - 340.0f * fall) * (1.0f + 0.015f * std::sin(2.0f * kPi * 5.5f * t));
    phase += 2.0f * kPi * f0 / kRate;
    // The phase is multiplied by up to 14 below, so it is kept small; k is whole, so the wrap is
    // seamless for each harmonic.
    if (phase > 2.0f * kPi) phase -= 2.0f * kPi;
    // The vowels: a closed "m", then "i", "a" and a rounded "ow", by where the voice's
    // strongest overtones lie.
    const float a = std::clamp((t - 0.1f) / 0.14f, 0.0f, 1.0f);
    const float o = std::clamp((t - 0.34f) / 0.16f, 0.0f, 1.0f);
    // The lower resonance goes 320, 840, 540 Hz and the upper one 2300, 1300, 900 Hz as a and then
    // o run from 0 to 1.
    const float f1 = 320.0f + 520.0f * a - 300.0f * o;
    const float f2 = 2300.0f - 1000.0f * a - 400.0f * o;
    const float opened = std::clamp(t / 0.07f, 0.0f, 1.0f);
    float wave = 0.0f;
    for (int k = 1; k <= kHarmonics; ++k) {
      const float hz = f0 * static_cast<float>(k);
      // Harmonics come in rising order, so the first one too high ends the loop: at 700 Hz the
      // eighth (5600 Hz) is kept and the ninth (6300 Hz) is not.
      if (hz > 6000.0f) break;
      const float d1 = (hz - f1) / 260.0f;
      const float d2 = (hz - f2) / 420.0f;
      // Two bell curves round the resonances, plus a floor of 0.05 so that no harmonic vanishes.
      // The upper bell fades in over the first 70 ms, which keeps the opening closed and dull.
      const float weight = std::exp(-d1 * d1) + 0.55f * opened * std::exp(-d2 * d2) + 0.05f;
      wave += weight / std::pow(static_cast<float>(k), 0.4f) * std::sin(static_cast<float>(k) * phase);
    }
    const float envelope = std::min(1.0f, t / 0.04f) * std::min(1.0f, (kLength - t) / 0.14f);
    s[i] = envelope * wave;
  }
  return Finish(std::move(name), std::move(s), 0.36f);
}

engine::AudioClip Spring(std::string name) {
  constexpr float kLength = 0.3f;
  std::vector<float> s = Silence(kLength);
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    // Two octaves up, with a wobble that settles: the spring letting go.
    const float wobble = 1.0f + 0.08f * (1.0f - t / kLength) * std::sin(2.0f * kPi * 16.0f * t);
    const float hz = 220.0f * std::pow(2.0f, 2.0f * t / kLength) * wobble;
    phase += 2.0f * kPi * hz / kRate;
    const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-t / 0.18f);
    s[i] = envelope * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
  }
  return Finish(std::move(name), std::move(s), 0.3f);
}

engine::AudioClip Thump(std::string name) {
  std::vector<float> s = Silence(0.2f);
  Noise noise(23);
  LowPass soft(400.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    // The pitch falls from 140 Hz towards 55 Hz; the noise on the next line is gone much sooner,
    // leaving only the low body.
    phase += 2.0f * kPi * (55.0f + 85.0f * std::exp(-t / 0.04f)) / kRate;
    s[i] = std::exp(-t / 0.06f) * std::sin(phase) + 1.5f * std::exp(-t / 0.015f) * soft(noise.Next());
  }
  return Finish(std::move(name), std::move(s), 0.45f);
}

engine::AudioClip Crunch(std::string name) {
  std::vector<float> s = Silence(0.46f);
  Noise noise(31);
  Noise grains(37);
  LowPass top(4500.0f);
  LowPass bottom(900.0f);
  float grain = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    float bite = 0.0f;
    for (float start : {0.0f, 0.16f, 0.31f}) {
      // The loudest bite wins instead of the bites adding up, so the tail of one does not lift the
      // next. Each rises in 4 ms and decays over 35.
      if (t >= start) bite = std::max(bite, std::min(1.0f, (t - start) / 0.004f) * std::exp(-(t - start) / 0.035f));
    }
    // Crackle: a fresh loudness every few milliseconds.
    if (i % 90 == 0) grain = 0.3f + 0.7f * std::abs(grains.Next());
    const float n = top(noise.Next());
    // Subtracting the low-passed copy leaves roughly the band between 900 and 4500 Hz.
    s[i] = bite * grain * (n - bottom(n));
  }
  return Finish(std::move(name), std::move(s), 0.28f);
}

engine::AudioClip Creak(std::string name) {
  constexpr float kLength = 0.55f;
  std::vector<float> s = Silence(kLength);
  Noise jitter(41);
  // The hinge sticks and slips faster and faster: each slip rings the wood.
  for (float t = 0.0f; t < kLength - 0.05f;) {
    const float rate = 35.0f + 40.0f * t / kLength;
    const float strength = 0.6f + 0.4f * std::abs(jitter.Next());
    Ring(s, t, 850.0f + 250.0f * t / kLength, 0.004f, strength);
    Ring(s, t, 330.0f, 0.008f, 0.6f * strength);
    // The random part varies the gap by a quarter either way, 21 to 36 ms at the start. The step
    // is always positive, so the loop ends.
    t += (1.0f + 0.25f * jitter.Next()) / rate;
  }
  // Filtering comes after all the rings are in the buffer, since they overlap and the filter needs
  // the finished sum in order.
  LowPass soft(2500.0f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    s[i] = soft(s[i]) * std::min(1.0f, t / 0.05f) * std::min(1.0f, (kLength - t) / 0.1f);
  }
  return Finish(std::move(name), std::move(s), 0.22f);
}

engine::AudioClip Knock(std::string name) {
  std::vector<float> s = Silence(0.26f);
  Noise click(43);
  // The knock, then a bounce 85 ms later at about a third of the loudness.
  for (const auto& [start, loud] : {std::pair{0.0f, 1.0f}, std::pair{0.085f, 0.35f}}) {
    Ring(s, start, 190.0f, 0.05f, loud);
    Ring(s, start, 420.0f, 0.025f, 0.6f * loud);
    Ring(s, start, 1100.0f, 0.008f, 0.3f * loud);
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    // 200 samples are about 9 ms, three decay times of the click; the size check guards the end of
    // the buffer.
    for (std::size_t i = first; i < s.size() && i < first + 200; ++i) {
      s[i] += 0.4f * loud * std::exp(-Seconds(i - first) / 0.003f) * click.Next();
    }
  }
  return Finish(std::move(name), std::move(s), 0.45f);
}

}  // namespace content
