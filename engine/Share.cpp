#include "engine/Share.h"

#include "engine/Log.h"

namespace engine {

std::string LoggingShare::Send(const ShareRequest& request) {
  log_->Write("share: " + request.file + " (" + request.type + ") \"" + request.text + "\"");
  return "";
}

}  // namespace engine
