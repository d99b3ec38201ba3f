#include "engine/Http.h"

namespace engine {

std::shared_ptr<const HttpReply> OfflineHttp::Get(const std::string& /*url*/, double /*timeoutSeconds*/) {
  auto reply = std::make_shared<HttpReply>();
  reply->done = true;
  reply->error = "no HTTP client in this run";
  return reply;
}

}  // namespace engine
