#pragma once

#include <memory>
#include <string>

namespace engine {

// What became of one GET. Filled in by the client on the main thread, during Poll.
struct HttpReply {
  bool done = false;   // finished, one way or the other
  bool ok = false;     // a reply came back (whatever its status)
  long status = 0;     // the HTTP status, 0 when none came back
  std::string body;    // the reply's body, empty when none
  std::string error;   // why it failed, empty when it did not
};

// An HTTP client that never blocks a frame: Get starts a transfer and returns at once; the
// engine calls Poll once a frame to move transfers on. A transfer runs to its end (or its
// timeout) even when nobody holds its reply any more.
class Http {
 public:
  virtual ~Http() = default;
  virtual std::shared_ptr<const HttpReply> Get(const std::string& url, double timeoutSeconds) = 0;
  virtual void Poll() = 0;
};

// No network: every GET ends at once, failed (headless runs and tests without a client).
class OfflineHttp final : public Http {
 public:
  std::shared_ptr<const HttpReply> Get(const std::string& url, double timeoutSeconds) override;
  void Poll() override {}
};

}  // namespace engine
