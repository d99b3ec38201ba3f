#pragma once

#include <string>

namespace engine {

class Log;

// Opens an outbound link (a store page, a social page) with whatever the device uses for
// it. The game neither waits for nor checks the result.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

// Opens nothing: writes "open url: <url>" to the log (headless runs and tests).
class LoggingUrlOpener final : public UrlOpener {
 public:
  explicit LoggingUrlOpener(Log& log) : log_(&log) {}
  void Open(const std::string& url) override;

 private:
  Log* log_ = nullptr;
};

}  // namespace engine
