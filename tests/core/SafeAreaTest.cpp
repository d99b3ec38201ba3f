// The "safe_area" setting fakes a notch: four pixel counts, top, right, bottom, left; anything
// else is one clear log line and no insets.
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

TEST(SafeArea, FourPixelCountsOrNone) {
  struct Case {
    const char* value;
    bool taken;
    // The initialisers run left, top, right, bottom, while the setting's text runs top, right,
    // bottom, left, so "12.5,1,2,3" is expected as {3, 12.5f, 1, 2}.
    engine::SafeInsets insets;
  };
  const Case cases[] = {
      {"", false, {}},
      {"90,0,40,0", true, {0, 90, 0, 40}},
      {"12.5,1,2,3", true, {3, 12.5f, 1, 2}},
      {"90,0,40", false, {}},
      {"90,0,40,0,", false, {}},
      {"90,,40,0", false, {}},
      {"90,0,40,-1", false, {}},
      {"notch", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    engine::Log log;
    engine::Settings settings;
    ajustes::DeclareGameSettings(settings);
    // The override has to succeed even for malformed text such as "notch", because rejecting it is
    // left to SafeArea below.
    ASSERT_TRUE(settings.Override(ajustes::kSafeArea, c.value, log, "test"));
    const std::optional<engine::SafeInsets> insets = ajustes::SafeArea(settings, log);
    ASSERT_EQ(insets.has_value(), c.taken);
    if (insets) {
      EXPECT_FLOAT_EQ(insets->top, c.insets.top);
      EXPECT_FLOAT_EQ(insets->right, c.insets.right);
      EXPECT_FLOAT_EQ(insets->bottom, c.insets.bottom);
      EXPECT_FLOAT_EQ(insets->left, c.insets.left);
    }
    const bool empty = std::string_view(c.value).empty();
    // An empty value means no insets were asked for, so it stays as silent as a valid one. The log
    // is shared with Override, so a line naming the setting there would count too.
    EXPECT_EQ(log.CountContaining("safe_area"), c.taken || empty ? 0u : 1u);
  }
}

}  // namespace
