#pragma once

#include "scenes/UiBuilder.h"

class ShareScreenShot;

namespace scenes {

// A room's share button on `canvas` (the interface the picture leaves out), with its
// ShareScreenShot and the notice that says where the picture went. The store link in the
// invitation comes from the settings.
ShareScreenShot& BuildShareButton(engine::Engine& engine, engine::GameObject& canvas, const ui::Place& place);

// The main room's share button, at the right edge under the coins.
void BuildPrincipalShare(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace scenes
