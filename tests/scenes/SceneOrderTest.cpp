// Every scene of the game's scene order, built and started once: the wiring a builder does
// (button bindings, the messages its behaviours send) is checked as it builds, so a
// misspelt name anywhere shows here as an error line.
#include <gtest/gtest.h>

#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(SceneOrder, EverySceneBuildsAndStartsWithoutAnErrorLine) {
  const engine::SceneRegistry order = scenes::BuildSceneOrder();
  ASSERT_GT(order.Count(), 1u);
  for (std::size_t i = 0; i < order.Count(); ++i) {
    const std::string& name = order.NameAt(i);
    SCOPED_TRACE(name);
    testing_support::EngineFixture fx;
    fx.scenes = scenes::BuildSceneOrder();
    fx.Load(name);
    fx.Step(3);  // start hooks, the first updates and the first sequences
    EXPECT_EQ(fx.engine.CurrentScene(), name);
    // The fixture fails the test for each error line, under this scene's name.
  }
}

}  // namespace
