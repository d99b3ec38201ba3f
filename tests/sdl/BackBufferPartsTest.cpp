// Parts of the back buffer are shown without a swap only where the driver names the way to
// do it; anywhere else frames are swapped whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/sdl/BackBufferParts.h"
#include "tests/sdl/GlTestWindow.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::BackBufferParts;

TEST(BackBufferParts, OnlyTheWholeNameInTheDriversListCounts) {
  struct Case {
    const char* extensions;
    bool offered;
  };
  for (const Case c : {Case{"GLX_MESA_copy_sub_buffer", true},
                       Case{"GLX_ARB_multisample GLX_MESA_copy_sub_buffer GLX_SGI_swap_control", true},
                       Case{"GLX_ARB_multisample GLX_MESA_copy_sub_buffer", true},
                       Case{"GLX_MESA_copy_sub_buffer_two GLX_MESA_copy_sub_buffer", true},
                       Case{"GLX_MESA_copy_sub_buffer_two", false}, Case{"XGLX_MESA_copy_sub_buffer", false},
                       Case{"GLX_MESA_copy_sub_buffe", false}, Case{"", false}}) {
    SCOPED_TRACE(c.extensions);
    EXPECT_EQ(BackBufferParts::Offered(c.extensions), c.offered);
  }
}

TEST(BackBufferParts, NoneWithoutAGlxWindow) {
  testing_support::EngineFixture fx;
  sdl_test::GlTestWindow gl(fx.engine);
  if (!gl.window) GTEST_SKIP() << "no OpenGL ES 2 context on this machine: " << gl.error;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) GTEST_SKIP() << "an X window: the driver decides";
  EXPECT_FALSE(BackBufferParts::Find()) << "the offscreen driver's EGL has no such thing";
}

}  // namespace
