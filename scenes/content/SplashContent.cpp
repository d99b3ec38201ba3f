/*
 * Makes the splash's logo and its two sounds in code. The logo is painted pixel by pixel, layering
 * shapes from back to front, and the sounds are Tone settings passed through Synthesise. Each
 * result is kept in a function-local static, so the first call does the work and later calls share
 * the same object.
 */
#include "scenes/content/SplashContent.h"

#include <cmath>

#include "scenes/content/Sounds.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kGold{0.99f, 0.80f, 0.22f, 1.0f};
constexpr Color kGoldDark{0.86f, 0.58f, 0.10f, 1.0f};
constexpr Color kSky{0.42f, 0.72f, 0.94f, 1.0f};
constexpr Color kPink{0.98f, 0.62f, 0.72f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.20f, 0.16f, 0.25f, 1.0f};
constexpr int kSide = 256;

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// Each shape is a signed distance in pixels passed through Coverage, and later layers hide earlier
// ones, so the order matters. At r = 110 the gold disc covers fully and the sky disc not at all,
// which leaves the ring visible.
Color LogoPixel(int px, int py) {
  // Distances are measured from the pixel's centre; with the middle at 128, this makes the two
  // halves of the badge match.
  const float x = static_cast<float>(px) + 0.5f;
  const float y = static_cast<float>(py) + 0.5f;
  const float c = kSide * 0.5f;
  const float r = Distance(x, y, c, c);
  Color out = Over(kClear, kGoldDark, Coverage(r - 126.0f));
  out = Over(out, kGold, Coverage(r - 118.0f));
  out = Over(out, kSky, Coverage(r - 104.0f));
  // The face: a round pink body, two eyes with pupils looking up-right, a smile.
  out = Over(out, kPink, Coverage(Distance(x, y, c, c - 12.0f) - 70.0f));
  for (const float ex : {c - 28.0f, c + 28.0f}) {
    out = Over(out, kWhite, Coverage(Distance(x, y, ex, c + 6.0f) - 19.0f));
    // Rows count from the bottom, so the larger y offset lifts the pupil within the eye.
    out = Over(out, kInk, Coverage(Distance(x, y, ex + 4.0f, c + 9.0f) - 9.0f));
  }
  // The smile: the lower part of a ring under the eyes.
  const float mouth = std::abs(Distance(x, y, c, c - 20.0f) - 22.0f) - 4.0f;
  // The cut at c - 26 drops the upper part of the ring, which would otherwise run across the face.
  if (y < c - 26.0f) out = Over(out, kInk, Coverage(mouth));
  return out;
}

}  // namespace

std::shared_ptr<engine::Texture> SplashLogo() {
  // The shared texture is not const, so a change made through one pointer shows for all its
  // holders.
  static const auto texture = std::make_shared<engine::Texture>(Paint("SplashLogo", kSide, kSide, LogoPixel));
  return texture;
}

std::shared_ptr<const engine::AudioClip> SplashChime() {
  static const auto clip = [] {
    Tone first;
    // One continuous tone gliding from 660 through 880 to 990 Hz, not separate notes.
    first.name = "SplashChime";
    first.seconds = 0.5f;
    first.startHz = 660.0f;
    first.middleHz = 880.0f;
    first.endHz = 990.0f;
    first.volume = 0.35f;
    first.harmonics = 0.5f;
    return std::make_shared<const engine::AudioClip>(Synthesise(first));
  }();
  return clip;
}

std::shared_ptr<const engine::AudioClip> SplashSwish() {
  static const auto clip = [] {
    Tone swish;
    swish.name = "SplashSwish";
    swish.seconds = 0.35f;
    swish.startHz = 300.0f;
    swish.middleHz = 520.0f;
    swish.endHz = 200.0f;
    swish.volume = 0.25f;
    // Only 0.3 of the tone remains under the noise, so the pitch bend is heard as a faint colour
    // in the hiss.
    swish.noise = 0.7f;
    swish.seed = 7;
    return std::make_shared<const engine::AudioClip>(Synthesise(swish));
  }();
  return clip;
}

}  // namespace content
