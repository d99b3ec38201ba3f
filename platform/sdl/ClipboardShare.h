#pragma once

#include "engine/Share.h"

namespace engine {
class Log;
}

namespace platform {

// The desktop's share: the invitation text goes to the clipboard (SDL's), and the player is
// told where the picture was saved, to attach it wherever they paste the text.
class ClipboardShare final : public engine::Share {
 public:
  explicit ClipboardShare(engine::Log& log) : log_(&log) {}
  std::string Send(const engine::ShareRequest& request) override;

 private:
  engine::Log* log_ = nullptr;
};

}  // namespace platform
