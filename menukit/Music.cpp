#include "menukit/Music.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "menukit/AudioVolume.h"

namespace {

// Lives on the player's object: when the object goes (the run ends), the class-wide
// references go with it, so no one plays through a source that is gone.
class MusicHolder : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "MusicHolder"; }
  void OnDestroy() override {
    if (Music::K_MUSIC == &gameObject()) {
      Music::K_MUSIC = nullptr;
      Music::K_AUDIO = nullptr;
    }
  }
};

}  // namespace

const engine::FieldTableBase* Music::Fields() const {
  using Reader = std::function<std::string(const Music&)>;
  static const engine::FieldTable<Music> table{
      {"clip", Reader([](const Music&) {
         return K_AUDIO && K_AUDIO->clip ? K_AUDIO->clip->name : std::string("null");
       })},
      {"playing", Reader([](const Music&) { return engine::FieldText(K_AUDIO && K_AUDIO->IsPlaying()); })}};
  return &table;
}

void Music::Awake() {
  if (!K_MUSIC && !K_AUDIO) {
    engine::GameObject& player = engine().CreateObject("Music");
    player.KeepAcrossLoads();
    K_MUSIC = &player;
    K_AUDIO = &player.AddComponent<engine::AudioSource>();
    K_AUDIO->loop = true;
    player.AddComponent<AudioVolume>();
    player.AddComponent<MusicHolder>();
  }
  if (!K_AUDIO || K_AUDIO->clip == musicClip) return;
  K_AUDIO->Stop();
  K_AUDIO->clip = musicClip;
  K_AUDIO->Play();
}
