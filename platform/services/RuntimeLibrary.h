#pragma once

#include <string>
#include <vector>

namespace platform {

// A shared library opened at run time, when something first needs it, instead of being linked
// into the game: the first window then waits for no library it does not use (libcurl alone
// brings some twenty-five others). Opened RTLD_LOCAL, so its symbols never join the process's
// global scope, where every later symbol look-up (the GL driver's, among others) would scan
// them too. The types and constants still come from the library's own headers; only the
// functions are looked up.
//
// Once opened it stays for the rest of the run, even after this object goes: code of the
// library may still run on threads it started (curl's name resolver), and its process-wide
// set-up (curl_global_init) must not be undone behind another user's back.
//
//   RuntimeLibrary curl({"libcurl.so.4", "libcurl-gnutls.so.4"});
//   decltype(&curl_easy_init) easyInit = nullptr;
//   if (!curl.Find(easyInit, "curl_easy_init")) log.Write("http: " + curl.Error());
class RuntimeLibrary {
 public:
  // Tries each name in turn (sonames, as the loader finds them); the first that loads is used.
  explicit RuntimeLibrary(const std::vector<std::string>& names);
  RuntimeLibrary(const RuntimeLibrary&) = delete;
  RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // The name that loaded; empty when none did.
  const std::string& Name() const { return name_; }
  // Why the library or a function is missing, for a log line; empty while all is well.
  const std::string& Error() const { return error_; }

  // Looks up the function `symbol` and stores it in `function`. False, with Error saying which
  // one, when the library is not loaded or lacks it; `function` is then left null.
  template <class Function>
  bool Find(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(Symbol(symbol));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* symbol);

  void* handle_ = nullptr;
  std::string name_;
  std::string error_;
};

}  // namespace platform
