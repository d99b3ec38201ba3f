#pragma once

#include <string>

#include "core/PistaUnaVez.h"
#include "engine/Engine.h"
#include "rooms/AvisoBreve.h"
#include "scenes/UiBuilder.h"

// The first-time hint's card and the short reason line, built alike in every room: a light
// card with the hint's words and, under them, that a tap hides it; a ring that pulses round
// what the step is about.
namespace scenes {

// The hint `clave` on a card at `place` of the canvas; the room fills in its steps.
PistaUnaVez& BuildPista(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                        std::string_view clave, const ui::Place& place);

// A line at `place` that says for a few seconds why something did not count.
AvisoBreve& BuildAvisoBreve(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                            const ui::Place& place);

}  // namespace scenes
