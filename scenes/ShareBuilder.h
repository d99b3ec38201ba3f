#pragma once

#include "scenes/UiBuilder.h"

class ShareScreenShot;

namespace scenes {

// A room's share button on `canvas` (the interface the picture leaves out), with its
// ShareScreenShot and the notice that says where the picture went. The store link in the
// invitation comes from the settings.
// `notice` is where the notice shows, kept clear of the room's other controls.
ShareScreenShot& BuildShareButton(engine::Engine& engine, engine::GameObject& canvas, const ui::Place& place,
                                  const ui::Place& notice = {{0.5f, 0.5f}, {0.0f, 120.0f}, {700.0f, 100.0f}});

// The main room's share button, at the right edge under the coins.
void BuildPrincipalShare(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace scenes
