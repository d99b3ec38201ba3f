#include "platform/sdl/QuietAlsa.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace platform {

namespace {
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

QuietAlsa::QuietAlsa() {
#if defined(__linux__)
  // The same library instance SDL loads (or is linked with): its handler is process-wide.
  library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) return;
  setHandler_ = reinterpret_cast<SetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"));
  if (setHandler_) setHandler_(&DropAlsaError);
#endif
}

QuietAlsa::~QuietAlsa() {
#if defined(__linux__)
  if (setHandler_) setHandler_(nullptr);
  if (library_) dlclose(library_);
#endif
}

}  // namespace platform
