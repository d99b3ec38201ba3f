// The care rooms' painted wall behind the creature, on tall and wide screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/RenderModel.h"
#include "tests/rooms/RoomsFixture.h"

namespace {

using rooms_tests::Sala;

// The wall runs as wide as the view: every ray through the screen's side edges meets the
// wall's plane within the painted panels, so no strip of bare background shows at the sides
// of a wide window or a turned phone. In the bathroom the wall also takes the sponge's
// ray there, so foam stops when the sponge leaves the creature at the screen's side.
TEST(CareRoomWall, FillsTheViewOnTallAndWideScreens) {
  struct Sala_ {
    const char* escena;
    const char* pared;
  };
  const std::vector<Sala_> salas{{"cocina", "FondoCocina"}, {"bathroom", "Pared"}, {"habitacion", "FondoDormitorio"}};
  const std::vector<glm::ivec2> pantallas{{1080, 2340}, {720, 1280}, {1024, 768}, {2340, 1080}, {2816, 1280}};
  for (const Sala_& s : salas) {
    for (const glm::ivec2 p : pantallas) {
      SCOPED_TRACE(std::string(s.escena) + " " + std::to_string(p.x) + "x" + std::to_string(p.y));
      Sala fx;
      fx.engine.input().SetScreen(p.x, p.y, 320.0f);
      fx.Abre(s.escena);
      engine::GameObject* pared = fx.engine.Find(s.pared);
      ASSERT_NE(pared, nullptr);
      const auto* render = pared->GetComponent<engine::MeshRenderer>();
      ASSERT_TRUE(render && render->mesh);
      float ancho = 0.0f;
      for (const glm::vec3& v : render->mesh->positions) ancho = std::max(ancho, std::abs(v.x));
      const glm::vec3 centro = pared->transform().Position();
      const engine::Camera* camera = fx.engine.MainCamera();
      ASSERT_NE(camera, nullptr);
      const float w = static_cast<float>(p.x);
      const float h = static_cast<float>(p.y);
      const glm::vec2 bordes[] = {{0.0f, h / 2.0f}, {w, h / 2.0f}, {0.0f, h}, {w, h}};
      for (const glm::vec2 punto : bordes) {
        SCOPED_TRACE(engine::ToText(punto));
        const engine::Ray rayo = camera->ScreenPointToRay(punto);
        ASSERT_GT(rayo.direction.z, 0.0f);
        const glm::vec3 toca = rayo.At((centro.z - rayo.origin.z) / rayo.direction.z);
        EXPECT_LE(std::abs(toca.x - centro.x), ancho);
        if (std::string(s.escena) == "bathroom" && punto.y < h) {
          const auto hit = fx.engine.physics().Raycast(rayo, 50.0f);
          ASSERT_TRUE(hit.has_value());
          EXPECT_EQ(hit->gameObject().Name(), "Pared");
        }
      }
    }
  }
}

}  // namespace
