#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The ad presenter "publicidadadmob". Every scene that may be the first to need adverts
// brings one; the first made stays for the whole run and later ones remove themselves.
void BuildAdPresenter(engine::Engine& engine);

}  // namespace scenes
