#include "engine/UrlOpener.h"

#include "engine/Log.h"

namespace engine {

void LoggingUrlOpener::Open(const std::string& url) { log_->Write("open url: " + url); }

}  // namespace engine
