#include "platform/sdl/ClipboardShare.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/sdl/GlTestWindow.h"

namespace {

TEST(ClipboardShare, PutsTheInvitationOnTheClipboardAndSaysSo) {
  sdl_test::UseHeadlessDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
  engine::Log log;
  platform::ClipboardShare share(log);
  const std::string notice =
      share.Send({"/tmp/tarvelon2027-01-15-080000.png", "My Zuduvo, download in https://x/y?id=z", "SUBJECT", "image/png"});
  char* text = SDL_GetClipboardText();
  const std::string copied = text ? text : "";
  SDL_free(text);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_EQ(copied, "My Zuduvo, download in https://x/y?id=z");
  EXPECT_EQ(notice, "texto copiado");
  EXPECT_TRUE(log.Contains("share: text copied to the clipboard, picture /tmp/tarvelon2027-01-15-080000.png"));
}

}  // namespace
