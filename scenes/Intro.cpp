#include "scenes/Intro.h"

#include "engine/Engine.h"

namespace scenes {

void BuildIntro(engine::Engine&) {}

}  // namespace scenes
