// The least a windowed GLES 2 program does before its first picture: SDL2 opens a hidden
// window with an OpenGL ES 2 context the way the game asks for one, clears one frame,
// finishes it, says so on standard output ("first frame finished", the line the game prints
// with ZUDUVO_MARK_FIRST_FRAME set), swaps and exits. bench_startup times it against the game.
//
// With --idle=HZ it goes on clearing and swapping HZ frames a second, sleeping in between,
// until it is told to quit (SIGTERM): bench_idle measures its CPU use against the game's,
// and bench/memory.sh its resident memory (the software GL's own) beside the game's.
// --size=WxH sets the window's pixels (720x1280 unless told).
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  double idleHz = 0.0;
  int width = 720;
  int height = 1280;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--idle=", 7) == 0) idleHz = std::atof(argv[i] + 7);
    if (std::strncmp(argv[i], "--size=", 7) == 0 && std::sscanf(argv[i] + 7, "%dx%d", &width, &height) != 2) {
      std::fprintf(stderr, "--size wants WxH\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL ES 2 context: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  glViewport(0, 0, width, height);
  glClearColor(0.19f, 0.3f, 0.47f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFinish();
  std::printf("first frame finished\n");
  std::fflush(stdout);
  SDL_GL_SwapWindow(window);
  if (idleHz > 0.0) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / idleHz));
    long frames = 0;
    Clock::time_point due = Clock::now();
    for (bool quit = false; !quit;) {
      for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      SDL_GL_SwapWindow(window);
      // As the game's window does: an offscreen surface's swap sends nothing to the driver,
      // and a clear never sent costs nothing.
      glFlush();
      ++frames;
      due = std::max(due + period, Clock::now());
      std::this_thread::sleep_until(due);
    }
    std::printf("bare: %ld frames\n", frames);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
