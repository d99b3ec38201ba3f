#include "core/controlboton.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "feedback/botonvibra.h"

namespace {

engine::Text* FirstTextAmongChildren(const engine::Transform& t) {
  for (const engine::Transform* child : t.Children()) {
    if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    if (auto* deeper = FirstTextAmongChildren(*child)) return deeper;
  }
  return nullptr;
}

float RunningTime(const engine::Time& time) { return static_cast<float>(time.RealTime()); }

}  // namespace

const engine::MessageTableBase* controlboton::Messages() const {
  static const engine::MessageTable<controlboton> table{{"SetInfo", &controlboton::SetInfo},
                                                        {"BotonPulsado", &controlboton::BotonPulsado}};
  return &table;
}

const engine::FieldTableBase* controlboton::Fields() const {
  using Reader = std::function<std::string(const controlboton&)>;
  static const engine::FieldTable<controlboton> table{
      {"TMuestra", &controlboton::TMuestra},
      {"InfoVal", &controlboton::InfoVal},
      {"Vibrando", &controlboton::Vibrando},
      {"InfoBtn", Reader([](const controlboton& c) { return c.InfoBtn ? c.InfoBtn->text : std::string(); })},
      {"InfoBtn.enabled",
       Reader([](const controlboton& c) { return engine::FieldText(c.InfoBtn && c.InfoBtn->Enabled()); })},
      {"Aro.enabled", Reader([](const controlboton& c) { return engine::FieldText(c.Aro && c.Aro->Enabled()); })},
      {"botonvibra.enabled", Reader([](const controlboton& c) {
         const auto* pulse = c.gameObject().GetComponent<botonvibra>();
         return engine::FieldText(pulse && pulse->Enabled());
       })}};
  return &table;
}

void controlboton::Start() {
  EsteBtn = gameObject().GetComponent<engine::Button>();
  InfoBtn = FirstTextAmongChildren(transform());
  if (Aro) Aro->SetEnabled(false);
  InfoVal = 60;
  SetInfo(60);
}

void controlboton::SetInfo(int info) {
  InfoVal = std::clamp(info, 0, 100);
  if (InfoVal == 90) {
    if (Aro && Aro->Enabled()) {
      if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(SonidoVibra);
    }
    if (Aro) Aro->SetEnabled(false);
    if (auto* pulse = gameObject().GetComponent<botonvibra>()) pulse->SetEnabled(true);
    Vibrando = RunningTime(time());
  }
  TMuestra = RunningTime(time());
  if (!InfoBtn) return;
  InfoBtn->SetEnabled(true);
  InfoBtn->transform().SetLocalScale({1.3f, 1.1f, 1.0f});
  InfoBtn->text = std::to_string(InfoVal) + "%";
}

void controlboton::BotonPulsado() { SetInfo(InfoVal); }

void controlboton::Update() {
  const float now = RunningTime(time());
  if (InfoBtn && InfoBtn->Enabled()) {
    const glm::vec3 scale = InfoBtn->transform().LocalScale();
    if (scale.x > 1.0f) {
      const float t = std::clamp(5.0f * time().DeltaTime(), 0.0f, 1.0f);
      InfoBtn->transform().SetLocalScale(scale + (glm::vec3(1.0f) - scale) * t);
    }
  }
  if (TMuestra > 0.0f && time().TimeSinceSceneLoad() > 2.0 && now - TMuestra > 4.0f && InfoVal >= kBajo) {
    TMuestra = -1.0f;
    if (InfoBtn) InfoBtn->SetEnabled(false);
  }
  if (Vibrando > 0.0f && now - Vibrando > 2.0f) {
    Vibrando = 0.0f;
    if (auto* pulse = gameObject().GetComponent<botonvibra>()) pulse->SetEnabled(false);
  }
  if (Aro && !Aro->Enabled() && InfoVal <= 9) Aro->SetEnabled(true);
}
