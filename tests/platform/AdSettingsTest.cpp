// The house adverts' timings from the settings: numbers in range are taken, anything else
// is one error line and the default.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/services/AdSettings.h"

namespace {

TEST(AdSettings, NumbersInRangeAreTakenAndOthersFallBackWithALine) {
  struct Case {
    const char* rate;
    float expected;
    bool error;
  };
  // Both ends of the range 0 to 1 are taken, and 1.01 and -0.1 lie just outside it. "nan" needs
  // its own case, since every comparison with it is false and a check for below 0 or above 1 would
  // let it through.
  for (const Case& k : {Case{"0", 0.0f, false}, Case{"0.25", 0.25f, false}, Case{"1", 1.0f, false},
                        Case{"1.01", 0.0f, true}, Case{"-0.1", 0.0f, true}, Case{"half", 0.0f, true},
                        Case{"nan", 0.0f, true}, Case{"", 0.0f, true}}) {
    SCOPED_TRACE(k.rate);
    engine::Settings settings;
    engine::Log log;
    platform::DeclareAdSettings(settings);
    settings.Override(platform::kAdFailRate, k.rate, log, "test");
    const platform::HouseAdTimings t = platform::ReadHouseAdTimings(settings, log);
    EXPECT_FLOAT_EQ(t.failRate, k.expected);
    // A refused rate and an accepted "0" both read as 0, so only the log tells them apart.
    EXPECT_EQ(log.Lines().size(), k.error ? 1u : 0u);
    EXPECT_FLOAT_EQ(t.loadSeconds, 1.0f);
    EXPECT_FLOAT_EQ(t.videoSeconds, 15.0f);
    EXPECT_FLOAT_EQ(t.firstInterstitialSeconds, 180.0f);
    EXPECT_FLOAT_EQ(t.interstitialGapSeconds, 180.0f);
  }
}

}  // namespace
