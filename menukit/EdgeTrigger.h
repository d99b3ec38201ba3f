#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// Says in the log when something enters its trigger.
class EdgeTrigger : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "EdgeTrigger"; }
  void OnTriggerEnter(engine::Collider& other) override;
};
