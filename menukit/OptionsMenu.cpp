#include "menukit/OptionsMenu.h"

#include <functional>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "menukit/AudioVolume.h"
#include "menukit/Constants.h"

const engine::MessageTableBase* OptionsMenu::Messages() const {
  static const engine::MessageTable<OptionsMenu> table{{"onCommand", &OptionsMenu::onCommand}};
  return &table;
}

const engine::FieldTableBase* OptionsMenu::Fields() const {
  using O = OptionsMenu;
  using Reader = std::function<std::string(const O&)>;
  static const engine::FieldTable<O> table{
      {"graphicsText", Reader([](const O& o) { return o.graphicsText ? o.graphicsText->text : std::string("null"); })},
      {"audioText", Reader([](const O& o) { return o.audioText ? o.audioText->text : std::string("null"); })},
      {"quality", Reader([](const O& o) { return engine::FieldText(o.engine().quality().Level()); })}};
  return &table;
}

void OptionsMenu::Start() {
  updateGraphicsText();
  updateAudioText();
}

void OptionsMenu::onCommand(const std::string& str) {
  if (str == "DeleteData") {
    prefs().DeleteAll();
    // The player asked for a fresh start: it holds even if the game is killed right away.
    prefs().Save();
    log().Write("DeleteData: every saved key is deleted");
  } else if (str == "QualityNext" || str == "QualityPrev") {
    engine::GraphicsQuality& quality = engine().quality();
    if (str == "QualityNext") {
      quality.Increase();
    } else {
      quality.Decrease();
    }
    prefs().SetInt(claves::CalidadGrafica, quality.Level());
    prefs().Save();
    updateGraphicsText();
  } else if (str == "AudioToggle") {
    Constants::setAudioVolume(prefs(), Constants::getAudioVolume(prefs()) == 0.0f ? 1.0f : 0.0f);
    prefs().Save();
    AudioVolume::UpdateAll(engine());
    updateAudioText();
  }
}

void OptionsMenu::updateAudioText() {
  if (audioText) audioText->text = audioPrefix + (Constants::getAudioVolume(prefs()) == 0.0f ? audioOff : audioOn);
}

void OptionsMenu::updateGraphicsText() {
  if (graphicsText) graphicsText->text = graphicsPrefix + engine().quality().Name();
}
