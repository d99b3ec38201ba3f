#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

// Sets or clears an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/zuduvo"},
      {nullptr, "/home/pip/.local/share/zuduvo"},
      {"", "/home/pip/.local/share/zuduvo"},
      {"relative/xdg", "/home/pip/.local/share/zuduvo"},
  };
  ScopedEnv home("HOME", "/home/pip");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
}

TEST(DataFolderTest, EnsureFolderCreatesParentsAndReportsAFileInTheWay) {
  TempFolder folder;
  engine::Log log;
  std::filesystem::path nested = folder.path / "one" / "two";
  EXPECT_TRUE(EnsureFolder(nested, log));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureFolder(nested, log));  // already there is fine
  EXPECT_TRUE(log.Lines().empty());

  WriteBytes(folder.path / "file", "x");
  EXPECT_FALSE(EnsureFolder(folder.path / "file", log));
  EXPECT_FALSE(EnsureFolder(folder.path / "file" / "below", log));
  EXPECT_EQ(log.CountContaining("cannot create"), 2u);
}

}  // namespace
}  // namespace platform
