#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
struct Material;
}

// A platform sliding to and fro across three units either side of where it started, first
// towards +x. Disabled on the template; the game enables it on some platforms higher up.
class plataformamueve : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "plataformamueve"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  glm::vec3 pos_ini{0.0f};
  bool inv = false;  // set: moving towards -x
  float vel = 2.0f;  // units per second; drawn at start
  std::shared_ptr<engine::Material> MatMovil{};  // wired: what a sliding platform wears, so it shows
};
