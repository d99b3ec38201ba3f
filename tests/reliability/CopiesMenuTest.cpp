// The start menu's backup copies: listed by creature name and date, restored on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "platform/services/SqlitePrefsBackend.h"
#include "scenes/SceneOrder.h"
#include "tests/platform/TempFolder.h"

namespace {

struct CopiesMenu {
  CopiesMenu() {
    prefs.Load();
    ajustes::DeclareGameSettings(engine.settings());
    engine.input().SetScreen(720, 1280, 320.0f);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
  }
  void Tap(std::string_view name) {
    engine::GameObject* o = engine.Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine.input().PressPointer(o->GetComponent<engine::RectTransform>()->Rect().Center());
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  bool Shows(const std::string& text) const {
    const auto& drawn = engine.DrawnTexts();
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
  }

  TempFolder folder;
  std::time_t now = 1700000000;  // 2023-11-14
  engine::Log backendLog;
  platform::SqlitePrefsBackend backend{folder.path / "prefs.sqlite3", backendLog, [this] { return now; }};
  engine::PrefStore prefs{&backend};
  engine::SceneRegistry scenes = scenes::BuildSceneOrder();
  engine::Engine engine{scenes, prefs};
};

TEST(CopiesMenu, ListsEachCopyByNameAndDateAndRestoresTheChosenOne) {
  CopiesMenu m;
  m.prefs.SetString("Nombre", "Pip");
  m.prefs.SetInt("Monedas", 321);
  ASSERT_TRUE(m.prefs.Save());
  ASSERT_TRUE(m.prefs.MakeDailyCopy());
  m.now += 86400;
  m.prefs.SetString("Nombre", "Lulu");
  m.prefs.SetInt("Monedas", 999);
  ASSERT_TRUE(m.prefs.Save());
  ASSERT_TRUE(m.prefs.MakeDailyCopy());

  m.engine.LoadSceneNow("Intro");
  m.Step(2);
  m.Tap("BtnCopias");
  EXPECT_TRUE(m.Shows("Lulu · 2023-11-15"));
  EXPECT_TRUE(m.Shows("Pip · 2023-11-14"));
  m.Tap("Copia2");
  EXPECT_TRUE(m.Shows("¿Restaurar Pip · 2023-11-14?"));
  EXPECT_EQ(m.prefs.GetString("Nombre"), "Lulu");  // nothing happens before it is confirmed
  m.Tap("BtnRestaura");
  m.Step(2);
  EXPECT_EQ(m.prefs.GetString("Nombre"), "Pip");
  EXPECT_EQ(m.prefs.GetInt("Monedas"), 321);
  EXPECT_TRUE(m.Shows("321"));  // the start menu again, on the restored game
}

TEST(CopiesMenu, TheButtonGivesWayWhileAMenuPanelIsOpen) {
  CopiesMenu m;
  m.engine.LoadSceneNow("Intro");
  m.Step(2);
  m.Tap("BtnTienda");
  EXPECT_EQ(m.engine.Find("BtnCopias"), nullptr);
  m.Tap("BtnCierraTienda");
  m.Step(30);
  EXPECT_NE(m.engine.Find("BtnCopias"), nullptr);
}

TEST(CopiesMenu, TheBackKeyStepsBackFromTheQuestionToTheListToTheMenu) {
  CopiesMenu m;
  m.prefs.SetString("Nombre", "Pip");
  ASSERT_TRUE(m.prefs.Save());
  ASSERT_TRUE(m.prefs.MakeDailyCopy());
  m.engine.LoadSceneNow("Intro");
  m.Step(2);
  const auto back = [&m] {
    m.engine.input().PressKey(engine::Key::Escape);
    m.Step();
    m.engine.input().ReleaseKey(engine::Key::Escape);
    m.Step();
  };
  const auto shown = [&m](std::string_view name) {
    const engine::GameObject* o = m.engine.FindIncludingInactive(name);
    return o && o->ActiveInHierarchy();
  };
  m.Tap("BtnCopias");
  m.Tap("Copia1");
  ASSERT_TRUE(shown("ConfirmaCopia"));
  back();
  EXPECT_FALSE(shown("ConfirmaCopia"));
  EXPECT_TRUE(shown("Copia1")) << "back to the list";
  back();
  EXPECT_FALSE(shown("PanelCopias"));
  EXPECT_FALSE(m.engine.QuitRequested()) << "a panel closes before the game quits";
  back();
  EXPECT_TRUE(m.engine.QuitRequested());
}

// Turned, on the shortest layout (640 px tall), the five copies, the question's answers and
// Close all stand wholly on the screen and clear of one another.
TEST(CopiesMenu, FiveCopiesAndTheQuestionFitATurnedScreen) {
  CopiesMenu m;
  m.engine.input().SetScreen(1280, 640, 320.0f);
  for (int day = 0; day < 5; ++day) {
    m.prefs.SetInt("Monedas", day);
    ASSERT_TRUE(m.prefs.Save());
    ASSERT_TRUE(m.prefs.MakeDailyCopy());
    m.now += 86400;
  }
  m.engine.LoadSceneNow("Intro");
  m.Step(2);
  m.Tap("BtnCopias");
  using Rect = engine::RectTransform::ScreenRect;
  const auto rects = [&m](std::initializer_list<const char*> names) {
    std::vector<std::pair<std::string, Rect>> out;
    for (const char* name : names) {
      const engine::GameObject* o = m.engine.Find(name);
      EXPECT_NE(o, nullptr) << name;
      if (o) out.emplace_back(name, o->GetComponent<engine::RectTransform>()->Rect());
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
      const Rect& a = out[i].second;
      EXPECT_TRUE(a.min.x >= 0.0f && a.min.y >= 0.0f && a.max.x <= 1280.0f && a.max.y <= 640.0f) << out[i].first;
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        const Rect& b = out[j].second;
        const bool overlap = std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
                             std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
        EXPECT_FALSE(overlap) << out[i].first << " and " << out[j].first;
      }
    }
  };
  rects({"Copia1", "Copia2", "Copia3", "Copia4", "Copia5", "BtnCierraCopias"});
  m.Tap("Copia4");
  rects({"TextoConfirma", "BtnRestaura", "BtnCancelaCopia", "BtnCierraCopias", "AyudaCopias"});
}

}  // namespace
