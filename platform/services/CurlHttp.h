#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace platform {

// GETs on libcurl's multi interface: Get only queues the transfer, Poll moves every transfer
// on without waiting (name look-ups run on curl's own resolver thread) and fills in the
// replies of those that ended. Only http and https, no redirects followed, each transfer
// bounded by its timeout. Transfers still running when the client goes are dropped.
class CurlHttp final : public engine::Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<const engine::HttpReply> Get(const std::string& url, double timeoutSeconds) override;
  void Poll() override;
  // Transfers not yet ended.
  std::size_t Running() const { return transfers_.size(); }

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int result);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
