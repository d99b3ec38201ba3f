#include "platform/web/BrowserLanguage.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(void, zuduvo_browser_language, (char* out, int size), {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(String(tag), out, size);
});

}  // namespace

std::string BrowserLanguage() {
  char tag[64] = {};
  zuduvo_browser_language(tag, static_cast<int>(sizeof tag));
  return tag;
}

}  // namespace platform
