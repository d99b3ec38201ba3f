#include "scenes/SoundSwitch.h"

#include <string_view>
#include <utility>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/UiSounds.h"
#include "menukit/AudioVolume.h"
#include "scenes/content/UiSoundClips.h"

namespace scenes {

namespace {

// The rooms' background music objects, which the music switch mutes.
bool IsBackgroundMusic(std::string_view name) { return name == "Musica" || name == "MusicaFondo"; }

}  // namespace

engine::SceneBuilder WithSoundSwitch(engine::SceneBuilder builder) {
  if (!builder) return builder;
  return [builder = std::move(builder)](engine::Engine& engine) {
    builder(engine);
    for (engine::GameObject* o : engine.Objects()) {
      if (o->KeptAcrossLoads() || IsBackgroundMusic(o->Name())) continue;
      if (o->GetComponent<engine::AudioSource>() && !o->GetComponent<AudioVolume>()) o->AddComponent<AudioVolume>();
    }
  };
}

engine::SceneBuilder WithUiSounds(engine::SceneBuilder builder) {
  if (!builder) return builder;
  return [builder = std::move(builder)](engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("SonidosUi");
    o.AddComponent<engine::AudioSource>();
    auto& sounds = o.AddComponent<engine::UiSounds>();
    sounds.click = content::UiClick();
    sounds.sceneChange = content::SceneChangeSwish();
    builder(engine);
  };
}

engine::SceneRegistry WithSoundSwitch(const engine::SceneRegistry& order) {
  engine::SceneRegistry wrapped;
  for (std::size_t i = 0; i < order.Count(); ++i) {
    wrapped.Add(order.NameAt(i), WithSoundSwitch(WithUiSounds(order.BuilderAt(i))));
  }
  return wrapped;
}

}  // namespace scenes
