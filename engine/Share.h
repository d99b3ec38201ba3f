#pragma once

#include <string>

namespace engine {

class Log;

// What the player shares: a picture file with an invitation text.
struct ShareRequest {
  std::string file;     // full path of the picture
  std::string text;     // the invitation, with the store link
  std::string subject;
  std::string type;     // the picture's media type as announced
};

// Hands a picture and its text to whatever the device shares with (a phone's share sheet,
// the desktop's clipboard). Returns what the player should be told, or "" for nothing.
class Share {
 public:
  virtual ~Share() = default;
  virtual std::string Send(const ShareRequest& request) = 0;
};

// Shares nothing: writes "share: <file> \"<text>\"" to the log (headless runs and tests).
class LoggingShare final : public Share {
 public:
  explicit LoggingShare(Log& log) : log_(&log) {}
  std::string Send(const ShareRequest& request) override;

 private:
  Log* log_ = nullptr;
};

}  // namespace engine
