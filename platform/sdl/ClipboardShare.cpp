#include "platform/sdl/ClipboardShare.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

std::string ClipboardShare::Send(const engine::ShareRequest& request) {
  if (SDL_SetClipboardText(request.text.c_str()) != 0) {
    log_->Write("share: the clipboard refused the text: " + std::string(SDL_GetError()));
    return "";
  }
  log_->Write("share: text copied to the clipboard, picture " + request.file);
  return "texto copiado";
}

}  // namespace platform
