#include "platform/services/RuntimeLibrary.h"

#include <dlfcn.h>

namespace platform {

RuntimeLibrary::RuntimeLibrary(const std::vector<std::string>& names) {
  std::string tried;
  std::string reasons;
  for (const std::string& name : names) {
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
      name_ = name;
      return;
    }
    const char* why = dlerror();
    tried += (tried.empty() ? "" : " or ") + name;
    reasons += (reasons.empty() ? "" : "; ") + std::string(why ? why : name + ": not found");
  }
  error_ = names.empty() ? "no library named" : tried + " could not be loaded (" + reasons + ")";
}

void* RuntimeLibrary::Symbol(const char* symbol) {
  if (!handle_) return nullptr;  // Error already says why
  dlerror();
  void* found = dlsym(handle_, symbol);
  if (!found && error_.empty()) error_ = name_ + " has no " + symbol;
  return found;
}

}  // namespace platform
