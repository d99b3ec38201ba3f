#include "platform/sdl/SdlAudioOut.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Holds the device lock for a scope; nothing to lock without a device.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

SdlAudioOut::SdlAudioOut(engine::Log& log) {
  sources_.reserve(AudioMixer::kMaxVoices);
  sounding_.reserve(AudioMixer::kMaxVoices);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Write(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOut::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    log.Write(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOut::~SdlAudioOut() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::Callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<SdlAudioOut*>(self);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  const std::size_t floats = static_cast<std::size_t>(bytes) / sizeof(float);
  out->mixer_.Mix({reinterpret_cast<float*>(stream), floats}, floats / 2);
}

void SdlAudioOut::Started(const engine::PlayedSound& sound) {
  if (!device_ || !sound.source || !sound.data) return;
  {
    DeviceLock lock(device_);
    mixer_.Start(sound.source, sound, sound.source->volume);
  }
  if (std::find(sources_.begin(), sources_.end(), sound.source) == sources_.end()) sources_.push_back(sound.source);
}

void SdlAudioOut::Stopped(const engine::AudioSource& source) {
  if (!device_) return;
  {
    DeviceLock lock(device_);
    mixer_.StopSource(&source);
  }
  std::erase(sources_, &source);
}

void SdlAudioOut::Update() {
  if (!device_) return;
  DeviceLock lock(device_);
  for (const engine::AudioSource* source : sources_) {
    mixer_.UpdateSource(source, {source->volume, source->pitch, source->mute});
  }
  mixer_.Collect(sounding_);
  std::erase_if(sources_, [this](const engine::AudioSource* s) {
    return std::find(sounding_.begin(), sounding_.end(), s) == sounding_.end();
  });
}

std::vector<AudioMixer::VoiceInfo> SdlAudioOut::Voices() const {
  DeviceLock lock(device_);
  return mixer_.Voices();
}

}  // namespace platform
