#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Sound data: mono float samples. A synthesised sound may be left to be made when it is
// first played (`synthesise`): until then `samples` is empty. One thread at a time: the
// thread that builds the first room while the window opens, then the frame thread.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  mutable std::vector<float> samples;
  mutable std::function<std::vector<float>()> synthesise;
  // The samples, made now if they were left for later.
  const std::vector<float>& Samples() const;
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(Samples().size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

// A clip whose samples `make` produces the first time it is played.
std::shared_ptr<const AudioClip> LazyClip(std::string name, int sampleRate, std::function<std::vector<float>()> make);

// A speaker on an object: plays its clip (once or looping) and one-shots over it.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnStart = false;

  // Nothing plays from a source that is disabled or on an inactive object.
  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  bool IsPlaying() const;
  // Seconds into the main clip while it plays.
  double PlayStartTime() const { return playStart_; }

 private:
  bool playing_ = false;
  double playStart_ = 0.0;
};

// One sound started, as tests and the mixer see it.
struct PlayedSound {
  std::string object;
  std::string clip;
  float volume = 1.0f;       // what it plays at: the source's volume times volumeScale
  float volumeScale = 1.0f;  // a one-shot's own share of the source's volume
  float pitch = 1.0f;
  bool oneShot = false;
  bool loop = false;
  bool muted = false;
  double realTime = 0.0;
  const AudioSource* source = nullptr;
  std::shared_ptr<const AudioClip> data;
};

// Where sounds go on a device.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Started(const PlayedSound& sound) = 0;
  virtual void Stopped(const AudioSource& source) = 0;
};

class Log;

// Every sound started in the run, and the device output if there is one. Each sound
// started is also one log line "sound: NAME", so scripted runs can check what was heard.
class AudioSystem {
 public:
  AudioSystem() = default;
  explicit AudioSystem(Log& log) : log_(&log) {}
  void SetOutput(AudioOut* out) { out_ = out; }
  void Record(PlayedSound sound);
  void SourceStopped(const AudioSource& source);
  const std::vector<PlayedSound>& Played() const { return played_; }
  std::size_t CountPlayed(std::string_view clip) const;
  void ClearPlayed() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_;
  AudioOut* out_ = nullptr;
  Log* log_ = nullptr;
};

}  // namespace engine
