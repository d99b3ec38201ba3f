#pragma once

#include <optional>
#include <string>

#include "core/PistaUnaVez.h"
#include "engine/Engine.h"
#include "rooms/AvisoBreve.h"
#include "scenes/UiBuilder.h"

// The first-time hint's card and the short reason line, built alike in every room: a light
// card with the hint's words and, under them, that a tap hides it; a ring that pulses round
// what the step is about.
namespace scenes {

// Where a hint card goes on a landscape screen when its room names no place of its own: at
// the right edge, half way down, clear of a room's centre (its play button, its creature)
// and of the corners' buttons.
inline constexpr ui::Place kPistaApaisada{{1.0f, 0.5f}, {-225.0f, -30.0f}, {410.0f, 260.0f}};

// The hint `clave` on a card at `place` of the canvas (at `apaisada` on a landscape screen);
// the room fills in its steps.
PistaUnaVez& BuildPista(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                        std::string_view clave, const ui::Place& place, const ui::Place& apaisada = kPistaApaisada);

// A line at `place` that says for a few seconds why something did not count (at `apaisada`,
// when given, on a landscape screen).
AvisoBreve& BuildAvisoBreve(engine::Engine& engine, engine::GameObject& canvas, const std::string& name,
                            const ui::Place& place, const std::optional<ui::Place>& apaisada = std::nullopt);

}  // namespace scenes
