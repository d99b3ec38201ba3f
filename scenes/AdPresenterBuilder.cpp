/*
 * Makes a new object on every call and puts an AdPresenter on it.
 */
#include "scenes/AdPresenterBuilder.h"

#include "ads/AdPresenter.h"
#include "engine/Engine.h"

namespace scenes {

void BuildAdPresenter(engine::Engine& engine) {
  engine.CreateObject("publicidadadmob").AddComponent<AdPresenter>();
}

}  // namespace scenes
