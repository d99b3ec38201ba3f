#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
struct Material;
struct Texture;
}  // namespace engine

// The camera room's mirror: after each frame is drawn, its bottom-left 400 x 300 pixels are
// read back into one texture, which the mirror's material shows.
class espejo : public engine::Behaviour {
 public:
  static constexpr int kAncho = 400;
  static constexpr int kAlto = 300;

  std::string_view ClassName() const override { return "espejo"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void OnPostRender() override;

  static inline std::shared_ptr<engine::Texture> RenderedTexture{};  // shared by every mirror
  std::shared_ptr<engine::Material> Mat{};  // wired: the mirror's surface
  long lecturas = 0;  // frames read back so far
};
