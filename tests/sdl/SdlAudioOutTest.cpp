// The engine's sounds reaching the SDL device (the dummy driver: no sound card needed).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/SdlAudioOut.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/support/EngineFixture.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "musica";
  clip->samples.assign(44100, 0.25f);
  return clip;
}

struct MusicRoom : testing_support::EngineFixture {
  engine::GameObject* music = nullptr;
  engine::AudioSource* source = nullptr;
  MusicRoom() {
    AddScene("room", [this](engine::Engine& e) {
      music = &e.CreateObject("Musica");
      source = &music->AddComponent<engine::AudioSource>();
      source->clip = Tone();
      source->loop = true;
    });
    Load("room");
  }
};

TEST(SdlAudioOut, MutingTheLoopingMusicReachesItsVoiceAndDestroyingTheSourceEndsIt) {
  sdl_test::UseHeadlessDrivers();
  MusicRoom fx;
  platform::SdlAudioOut out(fx.engine.log());
  if (!out.HasDevice()) GTEST_SKIP() << "no SDL audio driver here";
  fx.engine.audio().SetOutput(&out);

  fx.source->Play();
  fx.source->PlayOneShot(Tone(), 0.5f);
  out.Update();
  ASSERT_EQ(out.Voices().size(), 2u);
  EXPECT_TRUE(out.Voices()[0].loop);
  EXPECT_FLOAT_EQ(out.Voices()[0].gain, 1.0f);

  fx.source->mute = true;
  out.Update();
  EXPECT_EQ(out.Voices()[0].gain, 0.0f) << "muted while it plays";
  fx.source->mute = false;
  fx.source->volume = 0.5f;
  out.Update();
  EXPECT_FLOAT_EQ(out.Voices()[0].gain, 0.5f);
  EXPECT_FLOAT_EQ(out.Voices()[1].gain, 0.25f) << "the one-shot follows at half of it";

  fx.engine.Destroy(*fx.music);
  fx.Step();
  for (const auto& voice : out.Voices()) EXPECT_TRUE(voice.finished);
  out.Update();  // the gone source is not read again
  EXPECT_TRUE(out.Voices().empty());
  fx.engine.audio().SetOutput(nullptr);
}

TEST(SdlAudioOut, WithoutASoundDeviceTheGameRunsSilent) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string kept = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MusicRoom fx;
  {
    platform::SdlAudioOut out(fx.engine.log());
    fx.engine.audio().SetOutput(&out);
    EXPECT_FALSE(out.HasDevice());
    fx.source->Play();
    out.Update();
    EXPECT_TRUE(out.Voices().empty());
    fx.engine.audio().SetOutput(nullptr);
  }
  if (previous) {
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_EQ(fx.engine.log().CountContaining("audio: no sound device"), 1u);
  EXPECT_EQ(fx.engine.audio().CountPlayed("musica"), 1u) << "the game still knows what it played";
}

// What the process writes to standard error while `run` runs (ALSA writes there directly).
template <class Run>
std::string StandardErrorOf(Run run) {
  const std::string file = (std::filesystem::temp_directory_path() / "zuduvo-test-stderr.txt").string();
  std::fflush(stderr);
  const int saved = dup(2);
  const int sink = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(sink, 2);
  close(sink);
  run();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SdlAudioOut, WithNoSoundCardAlsaSaysNothingAndTheGameSaysItOnce) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string kept = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing_support::EngineFixture fx;
  bool device = false;
  const std::string printed = StandardErrorOf([&] {
    platform::SdlAudioOut out(fx.engine.log());
    device = out.HasDevice();
  });
  if (previous) {
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  if (device) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  EXPECT_EQ(fx.engine.log().CountContaining("audio: no sound device"), 1u);
}

}  // namespace
