#pragma once

#include <cstdint>
#include <memory>

#include "engine/AdService.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"

// The callback a rewarded video button hands the video-ads service: it reaches the button
// only while the button's object still exists (a scene load may have taken it), and only
// once per video, so a service that reports an ending twice cannot pay twice.
template <class Handler>
engine::VideoCallback VideoUnaVez(engine::Behaviour& button, Handler handler) {
  engine::Engine* e = &button.engine();
  const std::uint64_t objectId = button.gameObject().Id();
  const std::string_view className = button.ClassName();
  auto answered = std::make_shared<bool>(false);
  return [e, objectId, className, answered, handler](engine::VideoResult result) {
    if (*answered) {
      e->log().Write("rewarded video: a second ending for the same video is ignored");
      return;
    }
    *answered = true;
    engine::GameObject* o = e->FindById(objectId);
    if (!o) return;
    if (engine::Behaviour* b = o->FindBehaviour(className)) handler(*b, result);
  };
}
