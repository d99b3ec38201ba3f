#pragma once

namespace platform {

// While one lives, the ALSA library (which SDL uses for sound on Linux) keeps its own error
// lines to itself. With no sound card ALSA prints a screenful of configuration errors to
// standard error before SDL gives up, and the game already says in one log line that it runs
// silent. Found at run time, so a system without ALSA (or not Linux) simply has nothing to
// quiet; ALSA's own printing comes back when it goes.
//
//   QuietAlsa quiet;                     // before SDL_InitSubSystem(SDL_INIT_AUDIO)
//   SDL_OpenAudioDevice(...);            // no "ALSA lib ..." lines on a machine with no card
class QuietAlsa {
 public:
  QuietAlsa();
  ~QuietAlsa();
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

  // Whether ALSA was found and told to keep quiet.
  bool Active() const { return setHandler_ != nullptr; }

 private:
  // ALSA's snd_lib_error_set_handler: takes a printf-like handler, nullptr for its default.
  using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
  using SetErrorHandler = int (*)(ErrorHandler);

  void* library_ = nullptr;
  SetErrorHandler setHandler_ = nullptr;
};

}  // namespace platform
