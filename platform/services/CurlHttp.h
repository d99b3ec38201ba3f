#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace engine {
class Log;
}

namespace platform {

// GETs on libcurl's multi interface: Get only queues the transfer, Poll moves every transfer
// on without waiting (name look-ups run on curl's own resolver thread) and fills in the
// replies of those that ended. Only http and https, no redirects followed, each transfer
// bounded by its timeout. Transfers still running when the client goes are dropped.
//
// libcurl is loaded on the first Get, not at start-up (the client is made with the run, most
// runs never use it before they leave the main room). Without it every reply ends at once
// with "the HTTP client could not be set up: ..." and the log, if given, says so once.
class CurlHttp final : public engine::Http {
 public:
  // The names libcurl goes by on Debian: the OpenSSL build, then the GnuTLS one.
  static std::vector<std::string> DefaultLibraryNames() { return {"libcurl.so.4", "libcurl-gnutls.so.4"}; }

  explicit CurlHttp(engine::Log* log = nullptr, std::vector<std::string> libraryNames = DefaultLibraryNames());
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<const engine::HttpReply> Get(const std::string& url, double timeoutSeconds) override;
  void Poll() override;
  // Transfers not yet ended.
  std::size_t Running() const { return transfers_.size(); }

 private:
  struct Curl;
  struct Transfer;
  // Loads libcurl and makes the multi handle the first time; false (with setUpError_) when
  // either failed, then and on every later call.
  bool SetUp();
  void Finish(Transfer& transfer, int result);

  engine::Log* log_ = nullptr;
  std::vector<std::string> libraryNames_;
  std::unique_ptr<Curl> curl_;  // null until the first Get
  std::string setUpError_;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
