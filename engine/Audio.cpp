#include "engine/Audio.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

AudioSource::~AudioSource() {
  // The device mixer may still hold this source's voices.
  engine().audio().SourceStopped(*this);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || !clip) return;
  playing_ = true;
  playStart_ = engine().time().RealTime();
  engine().audio().Record({gameObject().Name(), clip->name, volume, 1.0f, pitch, false, loop, mute,
                           playStart_, this, clip});
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  engine().audio().SourceStopped(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!IsActiveAndEnabled() || !oneShot) return;
  engine().audio().Record({gameObject().Name(), oneShot->name, volume * volumeScale, volumeScale, pitch, true,
                           false, mute, engine().time().RealTime(), this, oneShot});
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  const double elapsed = engine().time().RealTime() - playStart_;
  return elapsed * (pitch > 0.0f ? pitch : 1.0f) < clip->Length();
}

const std::vector<float>& AudioClip::Samples() const {
  if (synthesise) {
    samples = synthesise();
    synthesise = nullptr;
  }
  return samples;
}

std::shared_ptr<const AudioClip> LazyClip(std::string name, int sampleRate, std::function<std::vector<float>()> make) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->synthesise = std::move(make);
  return clip;
}

void AudioSystem::Record(PlayedSound sound) {
  // A device is about to play it: a sound left for later is made now, on this thread.
  if (out_ && sound.data) sound.data->Samples();
  if (log_) log_->Trace("sound: " + sound.clip);
  played_.push_back(std::move(sound));
  if (out_) out_->Started(played_.back());
}

void AudioSystem::SourceStopped(const AudioSource& source) {
  if (out_) out_->Stopped(source);
}

std::size_t AudioSystem::CountPlayed(std::string_view clip) const {
  std::size_t n = 0;
  for (const PlayedSound& s : played_) {
    if (s.clip == clip) ++n;
  }
  return n;
}

}  // namespace engine
