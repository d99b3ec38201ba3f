// The saved-game notice: each kind of news once per run, over whatever scene is up, and
// holding the pointer while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AvisoPartida.h"
#include "engine/GameObject.h"
#include "engine/MemoryPrefsBackend.h"
#include "tests/support/EngineFixture.h"

namespace {

// A store whose every load finds it damaged and salvaged.
class SalvagingBackend : public engine::MemoryPrefsBackend {
 public:
  std::vector<engine::StoreNotice> TakeNotices() override {
    return {{engine::StoreNotice::Kind::Salvaged, "damaged", "/data/prefs.sqlite3.damaged-x", {"raro"}, false}};
  }
};

TEST(Notice, EachKindIsShownOnceEvenWhenItComesAgain) {
  testing_support::EngineFixture fx;
  SalvagingBackend salvaging;
  engine::PrefStore store(&salvaging);
  engine::Engine engine(fx.scenes, store);
  fx.scenes.Add("Una", [](engine::Engine&) {});
  engine::GameObject& o = engine.CreateObject("AvisoPartida");
  o.KeepAcrossLoads();
  AvisoPartida& aviso = o.AddComponent<AvisoPartida>();
  engine.LoadSceneNow("Una");
  store.Load();
  engine.Frame(1.0f / 60.0f);
  engine.Frame(1.0f / 60.0f);
  ASSERT_FALSE(aviso.Abierto().empty());
  EXPECT_EQ(aviso.Abierto().front(), "Tu partida estaba dañada");
  EXPECT_NE(engine.Find("BloqueoAviso"), nullptr);  // the scene's widgets get no taps now
  aviso.Cierra();
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(aviso.Abierto().empty());
  store.Load();  // the same news again
  engine.Frame(1.0f / 60.0f);
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(aviso.Abierto().empty());
  EXPECT_EQ(engine.Find("BloqueoAviso"), nullptr);
}

TEST(Notice, ASavedGameOpenInAnotherTabIsNotCalledAReadOnlyFolder) {
  using Kind = engine::StoreNotice::Kind;
  const std::vector<std::string> tab =
      AvisoPartida::Texto({Kind::ReadOnly, "another tab of the game has it open", {}, {}, false});
  const std::vector<std::string> folder =
      AvisoPartida::Texto({Kind::ReadOnly, "attempt to write a readonly database", {}, {}, false});
  ASSERT_FALSE(tab.empty());
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(tab.front(), "Partida abierta en otra pestaña");
  EXPECT_EQ(folder.front(), "Partida de solo lectura");
}

// The longest message (a salvage that lost many keys, its copy under a long path) stays
// inside the layout area upright and turned, on the shortest turned layout too (640 px
// tall), with every line inside the box and the button clear of the text.
TEST(Notice, TheLongestMessageFitsItsScreenUprightAndTurned) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{720, 1280}, {1080, 2340}, {1280, 640}, {1280, 720}, {2340, 1080}, {1024, 768}};
  class LongSalvage : public engine::MemoryPrefsBackend {
   public:
    std::vector<engine::StoreNotice> TakeNotices() override {
      return {{engine::StoreNotice::Kind::Salvaged, "damaged",
               "/home/someone/.local/share/zuduvo/prefs.sqlite3.damaged-20270103T201333Z",
               {"Monedas", "Nombre", "Nacimiento", "Comida", "Higiene", "Sueno", "Diversion", "Salud"}, false}};
    }
  };
  using Rect = engine::GuiRect;
  const auto inside = [](const Rect& in, const Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
           in.y + in.height <= out.y + out.height + 0.5f;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    testing_support::EngineFixture fx;
    LongSalvage salvaging;
    engine::PrefStore store(&salvaging);
    engine::Engine engine(fx.scenes, store);
    engine.input().SetScreen(c.width, c.height, 320.0f);
    fx.scenes.Add("Una", [](engine::Engine&) {});
    engine.LoadSceneNow("Una");
    engine.CreateObject("AvisoPartida").AddComponent<AvisoPartida>();
    store.Load();
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    const auto& drawn = engine.gui().Commands();
    const auto box = std::find_if(drawn.begin(), drawn.end(),
                                  [](const auto& d) { return d.kind == engine::Gui::Command::Kind::Box; });
    const auto button = std::find_if(drawn.begin(), drawn.end(), [](const auto& d) { return d.text == "Entendido"; });
    ASSERT_NE(box, drawn.end());
    ASSERT_NE(button, drawn.end());
    EXPECT_TRUE(inside(box->rect, engine.uiLayout().AreaGui()));
    EXPECT_TRUE(inside(button->rect, box->rect));
    int lines = 0;
    for (const auto& d : drawn) {
      if (d.kind != engine::Gui::Command::Kind::Label) continue;
      ++lines;
      EXPECT_TRUE(inside(d.rect, box->rect)) << d.text;
      const bool clear = d.rect.x + d.rect.width <= button->rect.x || button->rect.x + button->rect.width <= d.rect.x ||
                         d.rect.y + d.rect.height <= button->rect.y || button->rect.y + button->rect.height <= d.rect.y;
      EXPECT_TRUE(clear) << d.text << " runs under the button";
    }
    EXPECT_GE(lines, 10);
  }
}

}  // namespace
