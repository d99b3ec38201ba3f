// The main room's backgrounds are painted at phone resolution, each when first shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/RenderModel.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;

// Texels across the background quad, each way: at full screen it spans about 800 pixels.
glm::vec2 Texels(const engine::GameObject& fondo) {
  const engine::Material& m = *fondo.GetComponent<engine::MeshRenderer>()->material();
  return {static_cast<float>(m.mainTexture->width) * m.mainTextureScale.x,
          static_cast<float>(m.mainTexture->height) * m.mainTextureScale.y};
}

TEST(Backdrops, TheOneShownIsPaintedSharpTheOthersWait) {
  const char* kNames[] = {"FondoCasa", "FondoPlaya", "FondoSpace", "FondoBosque", "FondoDulce"};
  for (int shown = 0; shown < 5; ++shown) {
    Sala fx;
    fx.prefs.SetInt("Fondo", 31);
    fx.prefs.SetInt("FondoActual", shown);
    fx.Abre("principal");
    for (int i = 0; i < 5; ++i) {
      const engine::GameObject& fondo = fx.Objeto(kNames[i]);
      const glm::vec2 texels = Texels(fondo);
      if (i == shown) {
        EXPECT_TRUE(fondo.ActiveInHierarchy()) << kNames[i];
        EXPECT_GE(texels.x, 512.0f) << kNames[i];
        EXPECT_GE(texels.y, 512.0f) << kNames[i];
        EXPECT_EQ(fondo.GetComponent<engine::MeshRenderer>()->material()->mainTexture->name, kNames[i]);
      } else {
        EXPECT_LT(texels.x, 512.0f) << kNames[i] << " is not painted before it is shown";
      }
    }
  }
}

}  // namespace
