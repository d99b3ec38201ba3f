// Sounds from audio sources, as the run's record of played sounds shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Plays clips through an AudioSource and checks what was started in three places: the Played()
// record, an output device when one is set, and the log. Clip builds silent sounds that matter
// only for their name and length. Room hangs the speaker's object under a parent, so the source,
// its object or the parent can be switched off separately. Starting a sound is recorded at once,
// without a Step; frames are stepped only where a sound has to run on or end.
std::shared_ptr<const AudioClip> Clip(std::string name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = 1000;
  // At 1000 samples a second, 0.5 s becomes 500 zero samples.
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0.0f);
  return clip;
}

struct Room : testing_support::EngineFixture {
  engine::GameObject* holder = nullptr;
  AudioSource* speaker = nullptr;
  Room() {
    holder = &engine.CreateObject("Sala");
    speaker = &engine.CreateObject("Radio", holder).AddComponent<AudioSource>();
    speaker->clip = Clip("musica", 0.5f);
    speaker->volume = 0.8f;
    speaker->pitch = 1.25f;
  }
  const std::vector<engine::PlayedSound>& Played() { return engine.audio().Played(); }
};

TEST(Audio, PlayAndOneShotsAreRecordedWithTheirPitchAndVolume) {
  Room fx;
  fx.speaker->loop = true;
  fx.speaker->Play();
  // The source is set to loop at this point, so the shot's false loop flag below shows that
  // one-shots do not take it over.
  fx.speaker->PlayOneShot(Clip("ladrido", 0.2f), 0.5f);
  ASSERT_EQ(fx.Played().size(), 2u);

  // A reference into the recorded list: starting another sound could grow the list and leave it
  // dangling.
  const engine::PlayedSound& music = fx.Played()[0];
  EXPECT_EQ(music.object, "Radio");
  EXPECT_EQ(music.clip, "musica");
  EXPECT_FLOAT_EQ(music.volume, 0.8f);
  EXPECT_FLOAT_EQ(music.pitch, 1.25f);
  EXPECT_FALSE(music.oneShot);
  EXPECT_TRUE(music.loop);
  EXPECT_EQ(music.source, fx.speaker);

  const engine::PlayedSound& bark = fx.Played()[1];
  EXPECT_EQ(bark.clip, "ladrido");
  EXPECT_FLOAT_EQ(bark.volume, 0.4f);  // the source's volume times the shot's scale
  EXPECT_FLOAT_EQ(bark.pitch, 1.25f);
  EXPECT_TRUE(bark.oneShot);
  EXPECT_FALSE(bark.loop);

  EXPECT_EQ(fx.engine.audio().CountPlayed("musica"), 1u);
  EXPECT_EQ(fx.engine.audio().CountPlayed("maullido"), 0u);
}

TEST(Audio, NothingPlaysFromASwitchedOffSourceOrWithoutAClip) {
  enum class Off { SourceDisabled, ObjectInactive, ParentInactive, NoClip };
  for (Off off : {Off::SourceDisabled, Off::ObjectInactive, Off::ParentInactive, Off::NoClip}) {
    Room fx;
    switch (off) {
      case Off::SourceDisabled: fx.speaker->SetEnabled(false); break;
      case Off::ObjectInactive: fx.speaker->gameObject().SetActive(false); break;
      case Off::ParentInactive: fx.holder->SetActive(false); break;
      case Off::NoClip: fx.speaker->clip.reset(); break;
    }
    fx.speaker->Play();
    // A one-shot brings its own clip, so the source's missing clip would be no reason for silence.
    if (off != Off::NoClip) fx.speaker->PlayOneShot(Clip("ladrido", 0.2f));
    // In the NoClip case the source is on and active, so there the null clip alone has to keep it
    // quiet.
    fx.speaker->PlayOneShot(nullptr);
    // A scoped enum has no stream output, hence the cast to its number.
    EXPECT_TRUE(fx.Played().empty()) << static_cast<int>(off);
    EXPECT_FALSE(fx.speaker->IsPlaying());
  }
}

TEST(Audio, AClipPlaysForItsLengthAtItsPitchUnlessItLoopsOrIsStopped) {
  Room fx;
  fx.speaker->pitch = 2.0f;  // a half-second clip at double speed lasts a quarter second
  fx.speaker->Play();
  // A quarter second is 15 frames: 14 fall short of it, 16 go past.
  fx.Step(14);
  EXPECT_TRUE(fx.speaker->IsPlaying());
  fx.Step(2);
  EXPECT_FALSE(fx.speaker->IsPlaying());

  fx.speaker->loop = true;
  fx.speaker->Play();
  fx.Step(120);
  EXPECT_TRUE(fx.speaker->IsPlaying());
  fx.speaker->Stop();
  EXPECT_FALSE(fx.speaker->IsPlaying());
  // Two calls to Play, two records: looping round adds none and Stop removes none.
  EXPECT_EQ(fx.Played().size(), 2u);
}

}  // namespace

namespace {

// Counts what reaches the device, and what the clip held when it got there.
struct Speaker : engine::AudioOut {
  std::vector<std::size_t> lengths;
  // Reads the samples during the call, so a lazy clip must already be filled when the device hears
  // of it.
  void Started(const engine::PlayedSound& sound) override { lengths.push_back(sound.data->samples.size()); }
  void Stopped(const AudioSource&) override {}
};

TEST(Audio, ASoundLeftForLaterIsMadeTheFirstTimeADevicePlaysItAndOnlyThen) {
  Room fx;
  int made = 0;
  // The maker captures the counter by reference, so the counter has to outlive the clip.
  const auto lazy = engine::LazyClip("maullido", 1000, [&made] {
    ++made;
    return std::vector<float>(300, 0.1f);
  });
  // Played with no device (headless), it is recorded by name and never made.
  fx.speaker->PlayOneShot(lazy);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(fx.engine.audio().CountPlayed("maullido"), 1u);

  Speaker device;
  fx.engine.audio().SetOutput(&device);
  fx.speaker->PlayOneShot(lazy);
  fx.speaker->PlayOneShot(lazy);
  // The engine was given a plain pointer to a local that is destroyed before the fixture, so it is
  // taken back first.
  fx.engine.audio().SetOutput(nullptr);
  EXPECT_EQ(made, 1) << "made once, then kept";
  EXPECT_EQ(device.lengths, (std::vector<std::size_t>{300, 300}));
  EXPECT_FLOAT_EQ(lazy->Length(), 0.3f);
}

TEST(Audio, AskingALazySoundsLengthMakesIt) {
  int made = 0;
  const auto lazy = engine::LazyClip("ronroneo", 100, [&made] {
    ++made;
    return std::vector<float>(50, 0.0f);
  });
  // Has to be checked before Length, which fills the samples: 50 of them at 100 a second give 0.5
  // s.
  EXPECT_TRUE(lazy->samples.empty());
  EXPECT_FLOAT_EQ(lazy->Length(), 0.5f);
  EXPECT_EQ(made, 1);
}

}  // namespace

namespace {

TEST(Audio, EverySoundStartedIsOneLogLineWithItsName) {
  Room fx;
  fx.speaker->loop = true;
  fx.speaker->Play();
  fx.speaker->PlayOneShot(Clip("ladrido", 0.2f));
  fx.speaker->PlayOneShot(Clip("ladrido", 0.2f));
  // At pitch 1.25 the half-second clip lasts 0.4 s, so these 0.5 s take it past its first repeat.
  fx.Step(30);  // a looping sound is started once, not once a frame
  EXPECT_EQ(fx.engine.log().CountContaining("sound: musica"), 1u);
  EXPECT_EQ(fx.engine.log().CountContaining("sound: ladrido"), 2u);
  // What does not start is not logged.
  fx.speaker->SetEnabled(false);
  fx.speaker->PlayOneShot(Clip("ladrido", 0.2f));
  EXPECT_EQ(fx.engine.log().CountContaining("sound: ladrido"), 2u);
}

}  // namespace
