#include "platform/services/DeviceIdFile.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr std::size_t kDigits = 32;

std::string NewId() {
  // The operating system's random source, not the game's seeded generator: two players
  // with the same seed must not get the same identifier.
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  while (id.size() < kDigits) {
    unsigned int bits = source();
    for (int i = 0; i < 8 && id.size() < kDigits; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

}  // namespace

bool DeviceIdFile::WellFormed(const std::string& id) {
  if (id.size() != kDigits) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

const std::string& DeviceIdFile::Get() {
  if (!id_.empty()) return id_;
  const std::filesystem::path file = folder_ / "device-id";
  if (!folder_.empty()) {
    std::ifstream in(file);
    std::string stored;
    if (in && std::getline(in, stored) && WellFormed(stored)) return id_ = stored;
  }
  id_ = NewId();
  if (folder_.empty()) {
    log_->Error("device id: no data folder; a new identifier for this run only");
    return id_;
  }
  // Written aside and renamed, so a crash never leaves half an identifier behind.
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::filesystem::path temporary = folder_ / "device-id.new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << id_ << '\n';
    out.flush();
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    log_->Error("device id: cannot keep it in " + file.string() + "; a new identifier for this run only");
  }
  return id_;
}

}  // namespace platform
