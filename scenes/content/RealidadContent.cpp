#include "scenes/content/RealidadContent.h"

namespace content {

std::shared_ptr<engine::Mesh> UnlitScreenQuad(float width, float height) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "PantallaPlana";
  const float w = width * 0.5f;
  const float h = height * 0.5f;
  mesh->positions = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
  mesh->normals.assign(4, glm::vec3(0.0f));
  mesh->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Clockwise as the camera sees them: the front faces -z, towards it.
  mesh->indices = {0, 2, 1, 1, 2, 3};
  return mesh;
}

}  // namespace content
