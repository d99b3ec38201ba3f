#pragma once

#include <functional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"

namespace testing_support {

// Where an object's meshes, its children's too, are drawn by the main camera: the rectangle
// round them, in pixels from the bottom-left. With `opaqueOnly` a see-through glow (the lamp's
// on the wall) is left out: it is light, not the thing.
inline engine::RectTransform::ScreenRect DrawnOnScreen(const engine::Engine& engine, const engine::GameObject& o,
                                                       bool opaqueOnly = true) {
  engine::RectTransform::ScreenRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  const engine::Camera& camera = *engine.MainCamera();
  const std::function<void(const engine::GameObject&)> add = [&](const engine::GameObject& g) {
    const auto* renderer = g.GetComponent<engine::MeshRenderer>();
    const bool seeThrough = renderer && renderer->material() && renderer->material()->transparent;
    if (renderer && renderer->mesh && !(opaqueOnly && seeThrough)) {
      const glm::mat4 m = g.transform().LocalToWorld();
      for (const glm::vec3& p : renderer->mesh->positions) {
        const glm::vec3 s = camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 1.0f)));
        r.min = glm::min(r.min, glm::vec2(s));
        r.max = glm::max(r.max, glm::vec2(s));
      }
    }
    for (const engine::Transform* child : g.transform().Children()) add(child->gameObject());
  };
  add(o);
  return r;
}

}  // namespace testing_support
