#include "menukit/Constants.h"

#include "core/ClavesGuardadas.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"

float Constants::getAudioVolume(const engine::PrefStore& prefs) { return prefs.GetFloat(claves::AudioVolume, 1.0f); }

void Constants::setAudioVolume(engine::PrefStore& prefs, float vol) { prefs.SetFloat(claves::AudioVolume, vol); }

int Constants::getMaxLevel(const engine::PrefStore& prefs) { return prefs.GetInt(claves::MaxLevel, 1); }

void Constants::setMaxLevel(engine::PrefStore& prefs, int val) {
  if (val > getMaxLevel(prefs)) prefs.SetInt(claves::MaxLevel, val);
}

void Constants::slideOut(engine::GameObject* go, bool slideOut) {
  if (!go) return;
  if (auto* animator = go->GetComponent<engine::Animator>()) animator->SetBool("SlideOut", slideOut);
}

void Constants::fadeInFadeOut(engine::GameObject* go1, engine::GameObject* go2) {
  if (go1) go1->SetActive(true);
  if (go2) go2->SetActive(true);
  slideOut(go1, true);
  slideOut(go2, false);
}
