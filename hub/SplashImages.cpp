#include "hub/SplashImages.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "hub/BaseImage.h"

const engine::MessageTableBase* SplashImages::Messages() const {
  static const engine::MessageTable<SplashImages> table{{"Salta", &SplashImages::Salta}};
  return &table;
}

const engine::FieldTableBase* SplashImages::Fields() const {
  static const engine::FieldTable<SplashImages> table{
      {"shown", &SplashImages::shown_},
      {"count", std::function<std::string(const SplashImages&)>([](const SplashImages& s) {
         return engine::FieldText(static_cast<int>(s.splashImages.size()));
       })}};
  return &table;
}

void SplashImages::Start() { StartSequence(Secuencia()); }

void SplashImages::Update() {
  if (input().KeyUp(engine::Key::Escape)) Salta();
}

void SplashImages::Salta() {
  if (leaving_) return;
  log().Trace("splash: skipped");
  // Not from inside the sequence: a sequence is never stopped by itself.
  StopAllSequences();
  Siguiente();
}

engine::Sequence SplashImages::Secuencia() {
  for (BaseImage* image : splashImages) {
    if (!image) continue;
    ++shown_;
    image->gameObject().SetActive(true);
    co_await engine::WaitSeconds(image->play());
    co_await engine::WaitSeconds(image->hide());
  }
  Siguiente();
}

void SplashImages::Siguiente() {
  if (leaving_) return;
  leaving_ = true;
  const auto index = engine().CurrentSceneIndex();
  engine().LoadScene(index ? *index + 1 : 0);
}
