#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Log;
}

namespace platform {

// This installation's identifier: 32 random hex digits, made the first time it is asked
// for and kept in `device-id` in the data folder, so it stays the same from run to run and
// says nothing about the hardware. A missing or malformed file gets a new identifier; when
// it cannot be written, the new one lasts for this run only (one error line says so).
class DeviceIdFile {
 public:
  DeviceIdFile(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), log_(&log) {}
  const std::string& Get();

  static bool WellFormed(const std::string& id);

 private:
  std::filesystem::path folder_;
  engine::Log* log_ = nullptr;
  std::string id_;
};

}  // namespace platform
