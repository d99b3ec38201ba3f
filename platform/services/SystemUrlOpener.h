#pragma once

#include <string>
#include <vector>

#include "engine/UrlOpener.h"

namespace engine {
class Log;
}

namespace platform {

// Hands a link to the desktop's opener (xdg-open) as one argument of a new process, with
// no shell in between, so nothing in the link can change what runs. Only http, https,
// market and fb links, and absolute paths of files that exist (the pictures the game
// saves), are passed on; anything else is logged and dropped.
class SystemUrlOpener final : public engine::UrlOpener {
 public:
  explicit SystemUrlOpener(engine::Log& log, std::string program = "xdg-open")
      : log_(&log), program_(std::move(program)) {}
  ~SystemUrlOpener() override { Reap(); }
  void Open(const std::string& url) override;

  // Whether a link is one the game may hand to the opener.
  static bool Allowed(const std::string& url);

 private:
  // Collects openers that have finished, without waiting for the others.
  void Reap();

  engine::Log* log_ = nullptr;
  std::string program_;
  std::vector<int> running_;
};

}  // namespace platform
