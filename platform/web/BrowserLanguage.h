#pragma once

#include <string>

namespace platform {

// The browser's first preferred language as a tag ("en-US", "es"); "" when it says none.
std::string BrowserLanguage();

}  // namespace platform
