#include "hub/BaseImage.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

const engine::MessageTableBase* BaseImage::Messages() const {
  static const engine::MessageTable<BaseImage> table{{"fadePlay", &BaseImage::fadePlay},
                                                     {"splashPlay", &BaseImage::splashPlay},
                                                     {"splashHide", &BaseImage::splashHide},
                                                     {"handleFadeUpdate", &BaseImage::handleFadeUpdate}};
  return &table;
}

const engine::FieldTableBase* BaseImage::Fields() const {
  using B = BaseImage;
  using Reader = std::function<std::string(const B&)>;
  static const engine::FieldTable<B> table{
      {"playWaitTime", &B::playWaitTime},
      {"hideWaitTime", &B::hideWaitTime},
      {"fadeType", Reader([](const B& b) { return std::string(b.fadeType == FadeType::FADE ? "FADE" : "SPLASH"); })},
      {"fadeTime", &B::fadeTime},
      {"m_fadeTime", &B::m_fadeTime},
      {"m_on", &B::m_on},
      {"image.color",
       Reader([](const B& b) { return b.image ? engine::FieldText(b.image->color) : std::string("null"); })},
      {"image.fillAmount",
       Reader([](const B& b) { return b.image ? engine::FieldText(b.image->fillAmount) : std::string("null"); })},
      {"m_image.enabled",
       Reader([](const B& b) { return b.m_image ? engine::FieldText(b.m_image->Enabled()) : std::string("null"); })},
      {"SlideOut", Reader([](const B& b) {
         return b.m_animator ? engine::FieldText(b.m_animator->GetBool("SlideOut")) : std::string("null");
       })}};
  return &table;
}

void BaseImage::Awake() { WakeOnce(); }

void BaseImage::WakeOnce() {
  if (woken_) return;
  woken_ = true;
  m_fadeTime = fadeTime;
  if (playOnStart && fadeType == FadeType::SPLASH) fadePlay();
  m_image = gameObject().GetComponent<engine::Image>();
  m_animator = go ? go->GetComponent<engine::Animator>() : nullptr;
}

void BaseImage::Update() {
  if (fadeType == FadeType::FADE) handleFadeUpdate();
}

void BaseImage::PlayOn(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

float BaseImage::play() {
  WakeOnce();
  PlayOn(onPlayAC);
  if (m_image) m_image->SetEnabled(true);
  if (fadeType == FadeType::FADE) {
    fadePlay();
  } else {
    splashPlay();
  }
  return playWaitTime;
}

float BaseImage::hide() {
  WakeOnce();
  PlayOn(onHideAC);
  if (fadeType == FadeType::SPLASH) splashHide();
  return hideWaitTime;
}

void BaseImage::fadePlay() {
  m_fadeTime = 0.0f;
  m_on = true;
  if (image) image->color = startColor;
}

void BaseImage::splashPlay() {
  if (m_image) m_image->SetEnabled(true);
  if (m_animator) {
    m_animator->SetEnabled(true);
    m_animator->SetBool("SlideOut", true);
  }
}

void BaseImage::splashHide() {
  if (m_animator) m_animator->SetBool("SlideOut", false);
}

void BaseImage::handleFadeUpdate() {
  if (!image || !m_on) return;
  m_fadeTime += time().DeltaTime();
  // A zero fade time ends the fade on its first step instead of dividing by zero.
  float t = fadeTime > 0.0f ? std::clamp(m_fadeTime / fadeTime, 0.0f, 1.0f) : 1.0f;
  // Summed frame times fall a hair short of a whole second: the fade still ends on time.
  if (t > 1.0f - 1e-5f) t = 1.0f;
  image->color = engine::Color::Lerp(startColor, endColor, t);
  image->fillAmount = fillStart + (fillEnd - fillStart) * t;
  if (t >= 1.0f) m_on = false;
}
