#include "platform/services/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

extern char** environ;

namespace platform {

bool SystemUrlOpener::Allowed(const std::string& url) {
  // A picture the game saved: an absolute path to a file that is there.
  if (url.rfind('/', 0) == 0) {
    for (unsigned char c : url) {
      if (c < 0x20 || c == 0x7F) return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(url, error);
  }
  for (const char* scheme : {"https://", "http://", "market://", "fb://"}) {
    if (url.rfind(scheme, 0) == 0) {
      // No control characters: the opener takes the link as one plain argument.
      for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) return false;
      }
      return true;
    }
  }
  return false;
}

void SystemUrlOpener::Open(const std::string& url) {
  if (!Allowed(url)) {
    log_->Error("open url: refused \"" + url + "\"");
    return;
  }
  log_->Write("open url: " + url);
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    log_->Error("open url: cannot start " + program_ + ": " + std::strerror(rc));
    return;
  }
  running_.push_back(pid);
  Reap();
}

void SystemUrlOpener::Reap() {
  std::erase_if(running_, [](int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace platform
