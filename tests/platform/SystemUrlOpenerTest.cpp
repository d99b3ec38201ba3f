#include "platform/services/SystemUrlOpener.h"

#include <gtest/gtest.h>

#include "tests/platform/TempFolder.h"

namespace {

TEST(SystemUrlOpener, PassesOnWebLinksAndThePicturesTheGameSaved) {
  TempFolder folder;
  const std::string picture = (folder.path / "tarvelon2027-01-15-080000.png").string();
  WriteBytes(picture, "png");
  struct Case {
    std::string url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=x", true},
      {"market://details?id=x", true},
      {picture, true},
      {(folder.path / "missing.png").string(), false},  // only a file that is there
      {folder.path.string(), false},                     // not a folder
      {"tarvelon.png", false},                           // not a relative path
      {picture + "\n--version", false},
      {"file://" + picture, false},
      {"-h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SystemUrlOpener::Allowed(c.url), c.allowed) << c.url;
}

}  // namespace
