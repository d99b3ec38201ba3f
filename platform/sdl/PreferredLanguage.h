#pragma once

#include <string>

namespace platform {

// The system's first preferred language as a tag ("en-GB", "es"); "" when it says none.
std::string PreferredLanguage();

}  // namespace platform
