// The diagnostic log: one line per message, kept as given, seen by its sink once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::Log;

// Sends breaks in the middle, as a pair, alone and at the end, plus an empty message, and compares
// what the log keeps with what its sink received.
TEST(Log, EachMessageIsOneLineEvenWithLineBreaksInside) {
  Log log;
  std::vector<std::string> printed;
  log.SetSink([&printed](const Log::Line& line) { printed.push_back(line.text); });
  const std::vector<std::string> messages = {"Guardado: 3 claves", "primera\nsegunda", "a\r\nb", "\n", "fin\n", ""};
  for (const std::string& m : messages) log.Write(m);
  log.Error("no hay \"Comedero\"\nen la escena");

  // Six messages and the error make seven lines: a lone break or an empty text still takes a line
  // of its own. These checks stop the test early, so the loop below can't index past the end of
  // either list.
  ASSERT_EQ(log.Lines().size(), messages.size() + 1);
  ASSERT_EQ(printed.size(), log.Lines().size());
  for (std::size_t i = 0; i < log.Lines().size(); ++i) {
    const std::string& text = log.Lines()[i].text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << i;
    EXPECT_EQ(text.find('\r'), std::string::npos) << i;
    EXPECT_EQ(printed[i], text);
  }
  EXPECT_EQ(log.Lines()[0].text, "Guardado: 3 claves");  // plain text is kept exactly
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Info);
  EXPECT_EQ(log.Lines().back().level, Log::Level::Error);
  // Both halves of a broken message stay readable on the one line.
  EXPECT_TRUE(log.Contains("primera"));
  // A count of one shows the second half was not also stored as a separate line.
  EXPECT_EQ(log.CountContaining("segunda"), 1u);
  EXPECT_NE(log.Lines()[1].text, log.Lines()[2].text);
}

// The switch acts when a line is written: of five calls, only the trace made while it is off is
// lost, and turning it on again doesn't bring that one back. Info and error lines ignore it.
TEST(Log, TraceLinesAreKeptOnlyWhileTracesAreOn) {
  Log log;
  std::vector<Log::Level> printed;
  log.SetSink([&printed](const Log::Line& line) { printed.push_back(line.level); });
  EXPECT_TRUE(log.TracesOn()) << "on unless a run turns them off";
  log.Trace("Mouse is down");
  log.SetTraces(false);
  log.Trace("Mouse is down");
  log.Write("prefs: saved");
  log.Error("no hay Comedero");
  log.SetTraces(true);
  log.Trace("Pareja");
  EXPECT_EQ(printed, (std::vector<Log::Level>{Log::Level::Trace, Log::Level::Info, Log::Level::Error, Log::Level::Trace}));
  // The same text was traced twice, so one match means the second was dropped.
  EXPECT_EQ(log.CountContaining("Mouse is down"), 1u);
  EXPECT_EQ(log.Lines().back().text, "Pareja");
}

TEST(Log, ContainsLooksFromAGivenLineOn) {
  Log log;
  log.Write("uno");
  log.Write("dos");
  log.Write("uno mas");
  // Positions count from zero and include the given line: 2 is "uno mas", while "dos" sits at 1
  // and is skipped.
  EXPECT_TRUE(log.Contains("uno", 2));
  EXPECT_FALSE(log.Contains("dos", 2));
  EXPECT_EQ(log.CountContaining("uno"), 2u);
  log.Clear();
  EXPECT_FALSE(log.Contains("uno"));
}

}  // namespace
