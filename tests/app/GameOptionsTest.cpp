// The game binary's command line: every flag read into its option, every bad one refused.
#include "app/GameOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

app::ParsedOptions Parse(std::vector<std::string_view> args) { return app::ParseGameOptions(args); }

TEST(GameOptions, NoFlagsGiveTheDefaults) {
  const app::ParsedOptions parsed = Parse({});
  ASSERT_EQ(parsed.error, "");
  const app::GameOptions& o = parsed.options;
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.help);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_FALSE(o.scene);
  EXPECT_FALSE(o.scriptFile);
  EXPECT_EQ(o.seed, app::kDefaultSeed);
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_EQ(o.dpi, 320.0f);
  EXPECT_FLOAT_EQ(o.frameTime, 1.0f / 60.0f);
  EXPECT_EQ(o.clockOffset, 0.0);
  EXPECT_FALSE(o.trace);
}

TEST(GameOptions, EveryFlagIsRead) {
  const app::ParsedOptions parsed =
      Parse({"--headless", "--data-dir", "/tmp/pet", "--scene", "principal", "--script=run.zs", "--seed",
             "18446744073709551615", "--size", "1080x1920", "--dpi=480", "--frame-time", "0.02",
             "--clock-offset", "-86400.5", "--trace"});
  ASSERT_EQ(parsed.error, "");
  const app::GameOptions& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/pet");
  EXPECT_EQ(o.scene, "principal");
  EXPECT_EQ(o.scriptFile, "run.zs");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_EQ(o.dpi, 480.0f);
  EXPECT_EQ(o.frameTime, 0.02f);
  EXPECT_EQ(o.clockOffset, -86400.5);
  EXPECT_TRUE(o.trace);
}

TEST(GameOptions, SettingsForTheRunAddUpInOrder) {
  const std::vector<std::string_view> args = {"--set", "camera_source=synthetic", "--set=backup_base_url=http://a/?b=c",
                                              "--set", "camera_source=none"};
  const app::ParsedOptions parsed = app::ParseGameOptions(args);
  ASSERT_EQ(parsed.error, "");
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(parsed.options.settings, (std::vector<Pair>{{"camera_source", "synthetic"},
                                                        {"backup_base_url", "http://a/?b=c"},
                                                        {"camera_source", "none"}}));
  for (std::string_view bad : {"camera_source", "=none"}) {
    const std::vector<std::string_view> one = {"--set", bad};
    EXPECT_NE(app::ParseGameOptions(one).error.find("--set must be NAME=VALUE"), std::string::npos) << bad;
  }
}

TEST(GameOptions, HelpAndRepeatedFlags) {
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"-h"}).options.help);
  EXPECT_EQ(Parse({"--seed", "3", "--seed", "4"}).options.seed, 4u) << "the last one counts";
  EXPECT_NE(app::GameUsage().find("--clock-offset SECONDS"), std::string::npos);
}

struct BadCommandLine {
  std::vector<std::string_view> args;
  const char* error;  // part of the message
};

class BadCommandLines : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, AreRefusedWithAReason) {
  const app::ParsedOptions parsed = app::ParseGameOptions(GetParam().args);
  EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << "gave: " << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadCommandLines,
    testing::Values(BadCommandLine{{"--window"}, "unknown flag \"--window\""},
                    BadCommandLine{{"principal"}, "unexpected argument \"principal\""},
                    BadCommandLine{{"--scene"}, "--scene needs a value: --scene NAME"},
                    BadCommandLine{{"--scene="}, "--scene needs a value"},
                    BadCommandLine{{"--headless=yes"}, "--headless takes no value"},
                    BadCommandLine{{"--record", "play.zs", "--headless"}, "--record records play in the window"},
                    BadCommandLine{{"--script", "a.zs", "--record=play.zs"}, "neither --headless nor --script"},
                    BadCommandLine{{"--seed", "-1"}, "--seed must be a whole number"},
                    BadCommandLine{{"--seed", "7x"}, "--seed must be a whole number"},
                    BadCommandLine{{"--size", "720"}, "--size must be WIDTHxHEIGHT"},
                    BadCommandLine{{"--size", "0x1280"}, "--size must be WIDTHxHEIGHT"},
                    BadCommandLine{{"--size", "720x99999"}, "--size must be WIDTHxHEIGHT"},
                    BadCommandLine{{"--dpi", "0"}, "--dpi must be a number above 0"},
                    BadCommandLine{{"--frame-time", "0"}, "--frame-time must be"},
                    BadCommandLine{{"--frame-time", "nan"}, "--frame-time must be"},
                    BadCommandLine{{"--frame-time", "2"}, "--frame-time must be"},
                    BadCommandLine{{"--clock-offset", "tomorrow"}, "--clock-offset must be"},
                    BadCommandLine{{"--clock-offset", "1e300"}, "(got \"1e300\")"},
                    BadCommandLine{{"--set", "ad_provider"}, "--set must be NAME=VALUE"},
                    BadCommandLine{{"--set", "=house"}, "--set must be NAME=VALUE"}));

TEST(GameOptions, SettingsAreKeptInOrderAndTheirValuesMayHoldEquals) {
  const app::ParsedOptions parsed =
      Parse({"--set", "ad_provider=house", "--set=ad_fail_rate=1", "--set", "x=a=b", "--set", "y="});
  ASSERT_EQ(parsed.error, "");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ad_provider", "house"}, {"ad_fail_rate", "1"}, {"x", "a=b"}, {"y", ""}};
  EXPECT_EQ(parsed.options.settings, expected);
}

}  // namespace
