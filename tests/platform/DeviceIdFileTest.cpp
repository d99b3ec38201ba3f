#include "platform/services/DeviceIdFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "tests/platform/TempFolder.h"

namespace {

TEST(DeviceIdFile, IsMadeOnceAndKeptInTheDataFolder) {
  TempFolder folder;
  engine::Log log;
  std::string first;
  {
    platform::DeviceIdFile id(folder.path, log);
    first = id.Get();
    EXPECT_TRUE(platform::DeviceIdFile::WellFormed(first)) << first;
    EXPECT_EQ(id.Get(), first);
  }
  EXPECT_EQ(ReadBytes(folder.path / "device-id"), first + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "device-id.new"));
  platform::DeviceIdFile again(folder.path, log);
  EXPECT_EQ(again.Get(), first);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(DeviceIdFile, TwoInstallationsGetDifferentIdentifiers) {
  TempFolder a, b;
  engine::Log log;
  EXPECT_NE(platform::DeviceIdFile(a.path, log).Get(), platform::DeviceIdFile(b.path, log).Get());
}

TEST(DeviceIdFile, AMalformedFileIsReplaced) {
  for (const std::string& bad : std::vector<std::string>{"", "short", std::string(32, 'g'), std::string(31, 'a') + "A", std::string(33, 'a')}) {
    TempFolder folder;
    engine::Log log;
    WriteBytes(folder.path / "device-id", bad + "\n");
    const std::string id = platform::DeviceIdFile(folder.path, log).Get();
    EXPECT_TRUE(platform::DeviceIdFile::WellFormed(id)) << bad;
    EXPECT_EQ(ReadBytes(folder.path / "device-id"), id + "\n") << bad;
  }
}

TEST(DeviceIdFile, AFolderThatCannotBeWrittenGivesAnIdentifierForThisRunOnly) {
  TempFolder folder;
  WriteBytes(folder.path / "blocker", "a file where the data folder should be");
  engine::Log log;
  platform::DeviceIdFile id(folder.path / "blocker" / "data", log);
  EXPECT_TRUE(platform::DeviceIdFile::WellFormed(id.Get()));
  EXPECT_EQ(id.Get(), id.Get());
  EXPECT_EQ(log.CountContaining("device id: cannot keep it in"), 1u);
}

TEST(DeviceIdFile, NoDataFolderGivesAnIdentifierForThisRunOnly) {
  engine::Log log;
  platform::DeviceIdFile id({}, log);
  EXPECT_TRUE(platform::DeviceIdFile::WellFormed(id.Get()));
  EXPECT_EQ(log.CountContaining("device id: no data folder"), 1u);
}

}  // namespace
