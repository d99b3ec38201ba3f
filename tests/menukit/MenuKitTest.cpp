// The menu kit as scenes use it: stored volume and levels, the level select's pages and
// locks, the options' commands, the in-game pause and result menus, click sounds and the
// music that carries on across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "menukit/AudioVolume.h"
#include "menukit/ButtonToggle.h"
#include "menukit/ClickEvents.h"
#include "menukit/Constants.h"
#include "menukit/GameMenu.h"
#include "menukit/LevelSelect.h"
#include "menukit/DisableIfNoNextLevel.h"
#include "menukit/LevelButton.h"
#include "menukit/LevelUnlocker.h"
#include "menukit/MainMenu.h"
#include "menukit/Music.h"
#include "menukit/OptionsMenu.h"
#include "menukit/Rotator.h"
#include "menukit/SlidePanel.h"
#include "scenes/GameMenuBuilder.h"
#include "scenes/MenuKitContent.h"
#include "scenes/UiBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// A menu scene first, then `levels` plain scenes, with the game's kit resources.
struct KitFixture : EngineFixture {
  explicit KitFixture(int levels, engine::SceneBuilder menu = nullptr) {
    AddScene("Menu", std::move(menu));
    for (int i = 1; i <= levels; ++i) AddScene("Nivel" + std::to_string(i), nullptr);
    scenes::AddMenuKitResources(engine);
  }
  void Press(std::string_view button) {
    engine.input().PressButton(button);
    Step();
    engine.input().ReleaseButton(button);
    Step();
  }
};

TEST(Constants, StoredValuesTakeTheirDefaultsAndTheHighestLevelOnlyRises) {
  EngineFixture fx;
  EXPECT_FLOAT_EQ(Constants::getAudioVolume(fx.prefs), 1.0f);
  EXPECT_EQ(Constants::getMaxLevel(fx.prefs), 1);
  fx.prefs.SetInt(claves::MaxLevel, 4);
  struct Case {
    int asked;
    int stored;
  };
  for (const Case c : {Case{3, 4}, Case{4, 4}, Case{5, 5}}) {
    Constants::setMaxLevel(fx.prefs, c.asked);
    EXPECT_EQ(Constants::getMaxLevel(fx.prefs), c.stored) << c.asked;
  }
}

engine::SceneBuilder LevelMenu(bool locked = true) {
  return [locked](engine::Engine& e) {
    engine::GameObject& canvas = scenes::ui::Canvas(e);
    engine::GameObject& o = scenes::ui::Panel(e, canvas, "Niveles", {{0.5f, 0.5f}, {0, 0}, {600, 600}}, {1, 1, 1, 1});
    engine::GameObject& back = scenes::ui::Button(e, canvas, "Atras", {{0.5f, 0.0f}, {0, 100}, {200, 100}}, "<",
                                                  {1, 1, 1, 1}, engine::UiBinding::Call([] {}));
    o.AddComponent<ButtonToggle>().buttons = {back.GetComponent<engine::Button>()};
    o.AddComponent<LevelSelect>().useLockedButtons = locked;
  };
}

TEST(LevelSelect, NineLevelsMakeOnePageAndTenMakeTwoTheSecondWithOneButton) {
  for (const int levels : {9, 10}) {
    KitFixture fx(levels, LevelMenu());
    fx.Load("Menu");
    fx.Step();
    auto* select = static_cast<LevelSelect*>(fx.engine.FindBehaviour("LevelSelect"));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->m_nomPages, levels == 9 ? 1 : 2);
    ASSERT_EQ(select->m_pages.size(), static_cast<std::size_t>(select->m_nomPages));
    EXPECT_EQ(select->m_pages[0]->transform().Children().size(), 9u);
    if (levels == 10) {
      EXPECT_EQ(select->m_pages[1]->transform().Children().size(), 1u);
      EXPECT_FALSE(select->m_pages[1]->ActiveSelf());
    }
  }
}

TEST(LevelSelect, LevelsBeyondTheHighestOpenOneCannotBePressedAndAButtonLoadsItsScene) {
  KitFixture fx(4, LevelMenu());
  fx.Load("Menu");
  fx.Step();
  for (int level = 1; level <= 4; ++level) {
    engine::GameObject* o = fx.engine.Find("Level" + std::to_string(level));
    ASSERT_NE(o, nullptr) << level;
    EXPECT_EQ(o->GetComponent<engine::Button>()->interactable, level == 1) << level;
    EXPECT_EQ(o->GetComponent<LevelButton>()->levelIndex, level);
    EXPECT_EQ(o->GetComponentInChildren<engine::Text>()->text, std::to_string(level));
  }
  auto* toggle = static_cast<ButtonToggle*>(fx.engine.FindBehaviour("ButtonToggle"));
  ASSERT_EQ(toggle->buttons.size(), 5u);  // the page's four, then the wired "back"
  EXPECT_EQ(toggle->buttons.back()->gameObject().Name(), "Atras");
  // The first row's first button sits one step right of the start.
  EXPECT_EQ(fx.engine.Find("Level1")->transform().LocalPosition(), glm::vec3(0.0f, 130.0f, 0.0f));
  EXPECT_EQ(fx.engine.Find("Level4")->transform().LocalPosition(), glm::vec3(0.0f, 210.0f, 0.0f));

  fx.engine.eventSystem().Click(*fx.engine.Find("Level2"));  // locked: nothing
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Menu");
  fx.engine.eventSystem().Click(*fx.engine.Find("Level1"));
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Nivel1");
}

TEST(LevelSelect, PagesWrapBothWaysAndEveryWordLogsThePage) {
  KitFixture fx(19, LevelMenu(false));
  fx.Load("Menu");
  fx.Step();
  auto* select = static_cast<LevelSelect*>(fx.engine.FindBehaviour("LevelSelect"));
  ASSERT_EQ(select->m_nomPages, 3);
  EXPECT_TRUE(fx.engine.Find("Level2")->GetComponent<engine::Button>()->interactable);  // no locks
  const std::vector<std::pair<std::string, int>> steps = {
      {"LevelSelectPrev", 2}, {"LevelSelectNext", 0}, {"LevelSelectNext", 1}, {"Otra", 1}};
  for (const auto& [word, page] : steps) {
    select->onCommand(word);
    EXPECT_EQ(select->levelIndex, page) << word;
    for (int p = 0; p < 3; ++p) EXPECT_EQ(select->m_pages[p]->ActiveSelf(), p == page) << word;
    EXPECT_TRUE(fx.engine.log().Contains("levelIndex " + std::to_string(page)));
  }
  auto* toggle = static_cast<ButtonToggle*>(fx.engine.FindBehaviour("ButtonToggle"));
  EXPECT_EQ(toggle->buttons.front()->gameObject().Name(), "Level10");
}

TEST(LevelUnlocker, OpensTheNextLevelOnceAndGoesWhereItIsOpenAlready) {
  KitFixture fx(3);
  fx.AddScene("Ultimo", nullptr);
  fx.Load("Nivel2");  // index 2
  engine::GameObject& o = fx.engine.CreateObject("Desbloquea");
  auto& unlocker = o.AddComponent<LevelUnlocker>();
  fx.Step();
  EXPECT_FALSE(o.Destroyed());
  unlocker.unlock();
  EXPECT_EQ(Constants::getMaxLevel(fx.prefs), 3);
  EXPECT_TRUE(fx.engine.log().Contains("unlock3"));
  fx.Step();
  fx.Load("Nivel1");  // index 1 < MAX_LEVEL 3: already open
  engine::GameObject& again = fx.engine.CreateObject("Desbloquea");
  again.AddComponent<LevelUnlocker>();
  engine::GameObject& last = fx.engine.CreateObject("Siguiente");
  last.AddComponent<DisableIfNoNextLevel>();
  fx.Step();
  EXPECT_EQ(fx.engine.Find("Desbloquea"), nullptr);
  EXPECT_NE(fx.engine.Find("Siguiente"), nullptr);  // a next scene exists
  fx.Load("Ultimo");
  fx.engine.CreateObject("Siguiente").AddComponent<DisableIfNoNextLevel>();
  fx.Step(2);
  EXPECT_EQ(fx.engine.Find("Siguiente"), nullptr);
}

TEST(OptionsMenu, TheSoundSwitchTurnsAnyVolumeButZeroOffAndScalesEverySource) {
  KitFixture fx(0, [](engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Opciones");
    o.AddComponent<OptionsMenu>().audioText = &o.AddComponent<engine::Text>();
    engine::GameObject& s = e.CreateObject("Altavoz");
    s.AddComponent<engine::AudioSource>().volume = 0.8f;
    s.AddComponent<AudioVolume>();
  });
  fx.prefs.SetFloat(claves::AudioVolume, 0.5f);
  fx.Load("Menu");
  fx.Step();
  auto& options = *static_cast<OptionsMenu*>(fx.engine.FindBehaviour("OptionsMenu"));
  auto* source = fx.engine.Find("Altavoz")->GetComponent<engine::AudioSource>();
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_EQ(options.audioText->text, "Audio: On");
  options.onCommand("AudioToggle");
  EXPECT_FLOAT_EQ(fx.prefs.GetFloat(claves::AudioVolume), 0.0f);
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  EXPECT_EQ(options.audioText->text, "Audio: Off");
  options.onCommand("AudioToggle");
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  EXPECT_EQ(fx.backend.Stored().count(std::string(claves::AudioVolume)), 1u);  // saved at once
}

TEST(OptionsMenu, QualityStepsStayWithinTheLevelsAndDeleteEmptiesTheSavedStore) {
  KitFixture fx(0, [](engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Opciones");
    o.AddComponent<OptionsMenu>().graphicsText = &o.AddComponent<engine::Text>();
  });
  fx.Load("Menu");
  fx.Step();
  auto& options = *static_cast<OptionsMenu*>(fx.engine.FindBehaviour("OptionsMenu"));
  EXPECT_EQ(options.graphicsText->text, "Graphics: Alta");
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"QualityNext", "Alta"}, {"QualityPrev", "Media"}, {"QualityPrev", "Baja"}, {"QualityPrev", "Baja"}};
  for (const auto& [word, name] : steps) {
    options.onCommand(word);
    EXPECT_EQ(options.graphicsText->text, "Graphics: " + name) << word;
  }
  EXPECT_EQ(fx.prefs.GetInt(claves::CalidadGrafica, -1), 0);
  fx.engine.quality().SetLevel(2);
  scenes::RestoreGraphicsQuality(fx.engine);
  EXPECT_EQ(fx.engine.quality().Level(), 0);

  fx.prefs.SetInt(claves::Monedas, 9);
  fx.prefs.Save();
  options.onCommand("DeleteData");
  EXPECT_TRUE(fx.prefs.All().empty());
  EXPECT_TRUE(fx.backend.Stored().empty());
}

// A minigame's scene with the kit's menus, and a second scene to go to.
struct GameFixture : KitFixture {
  GameFixture() : KitFixture(0) {
    scenes.Add("Juego", [this](engine::Engine& e) {
      parts = scenes::BuildGameMenu(e, [&e] { e.LoadScene("Fuera"); });
    });
    AddScene("Fuera", nullptr);
    Load("Juego");
    Step();
  }
  bool In(std::string_view panel) {
    return engine.Find(panel)->GetComponent<engine::Animator>()->GetBool("SlideOut");
  }
  scenes::GameMenuParts parts;
};

TEST(GameMenu, PauseStopsTheClockUntilResumedAndTheSelectKeyWorksWhilePaused) {
  GameFixture fx;
  fx.Press("PauseGame");
  EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 0.0f);
  EXPECT_TRUE(fx.In("PanelPausa"));
  EXPECT_FALSE(fx.In("PanelJuego"));
  fx.Step(30);  // the slide runs on real time
  EXPECT_TRUE(fx.engine.Find("PanelPausa")->GetComponent<SlidePanel>()->AtHome());
  fx.Press("SelectButton");  // "Seguir" has the focus
  EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 1.0f);
  EXPECT_TRUE(fx.In("PanelJuego"));
  EXPECT_TRUE(fx.engine.log().Contains("onCommandUnpause"));
  EXPECT_GE(fx.engine.audio().CountPlayed("ClicMenu"), 1u);
}

TEST(GameMenu, AfterTheResultPauseDoesNothing) {
  GameFixture fx;
  fx.parts.menu->onCommand("unlock");
  EXPECT_TRUE(fx.parts.menu->m_gameover);
  EXPECT_TRUE(fx.In("PanelResultado"));
  fx.Press("PauseGame");
  EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 1.0f);
  EXPECT_FALSE(fx.In("PanelPausa"));
}

TEST(GameMenu, RestartAndNextLoadAfterTheFadeAndLeavingWhilePausedRestartsTheClock) {
  {
    GameFixture fx;
    fx.Press("PauseGame");
    fx.parts.menu->onCommand("Next");
    EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 1.0f);
    EXPECT_TRUE(fx.engine.log().Contains("next 2"));
    fx.StepSeconds(0.3);
    EXPECT_EQ(fx.engine.CurrentScene(), "Juego");
    fx.StepSeconds(0.1);
    EXPECT_EQ(fx.engine.CurrentScene(), "Fuera");
  }
  {
    GameFixture fx;
    fx.parts.menu->onCommand("Restart");
    fx.StepSeconds(0.4);
    EXPECT_EQ(fx.engine.CurrentScene(), "Juego");
    EXPECT_FALSE(fx.parts.menu->m_gameover);
  }
  {
    // The game leaves by its own way (its back key) while paused.
    GameFixture fx;
    fx.Press("PauseGame");
    fx.engine.LoadScene("Fuera");
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), "Fuera");
    EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 1.0f);
  }
}

TEST(Music, OnePlayerCarriesItsClipAcrossScenesAndSwitchesOnlyForAnother) {
  const auto a = std::make_shared<const engine::AudioClip>(engine::AudioClip{"a", 44100, std::vector<float>(44100), {}});
  const auto b = std::make_shared<const engine::AudioClip>(engine::AudioClip{"b", 44100, std::vector<float>(44100), {}});
  EngineFixture fx;
  for (const auto& scene : {std::pair{"Uno", a}, std::pair{"Dos", a}, std::pair{"Tres", b}}) {
    fx.AddScene(scene.first, [clip = scene.second](engine::Engine& e) { e.CreateObject("Musica").AddComponent<Music>().musicClip = clip; });
  }
  fx.Load("Uno");
  fx.Step(10);
  ASSERT_NE(Music::K_AUDIO, nullptr);
  const double started = Music::K_AUDIO->PlayStartTime();
  fx.Load("Dos");
  fx.Step(10);
  EXPECT_EQ(Music::K_AUDIO->clip, a);
  EXPECT_EQ(Music::K_AUDIO->PlayStartTime(), started);  // not restarted
  EXPECT_EQ(fx.engine.audio().CountPlayed("a"), 1u);
  fx.Load("Tres");
  fx.Step();
  EXPECT_EQ(Music::K_AUDIO->clip, b);
  EXPECT_EQ(fx.engine.FindAll<Music>().size(), 1u);
  int players = 0;
  for (engine::GameObject* o : fx.engine.Objects()) players += o->Name() == "Music" ? 1 : 0;
  EXPECT_EQ(players, 1);
}

TEST(ButtonToggle, TheSelectKeyPressedTwiceWithinATenthOfASecondClicksOnce) {
  int clicks = 0;
  KitFixture fx(0, [&clicks](engine::Engine& e) {
    engine::GameObject& canvas = scenes::ui::Canvas(e);
    engine::GameObject& boton =
        scenes::ui::Button(e, canvas, "Boton", {}, "1", {1, 1, 1, 1}, engine::UiBinding::Call([&clicks] { ++clicks; }));
    e.CreateObject("Foco").AddComponent<ButtonToggle>().buttons = {boton.GetComponent<engine::Button>()};
  });
  fx.Load("Menu");
  fx.Step();
  // Presses 5 frames (0.083 s) and 7 frames (0.117 s) after the one that clicked.
  fx.Press("SelectButton");
  EXPECT_EQ(clicks, 1);
  fx.Step(3);
  fx.Press("SelectButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(fx.engine.log().Contains("m_buttonPress"));
  fx.Press("SelectButton");
  EXPECT_EQ(clicks, 2);
}

TEST(ClickEvents, EveryButtonUnderItClicksAtTheStoredVolume) {
  KitFixture fx(0, [](engine::Engine& e) {
    engine::GameObject& canvas = scenes::ui::Canvas(e);
    auto& clicks = canvas.AddComponent<ClickEvents>();
    clicks.ac = std::make_shared<const engine::AudioClip>(engine::AudioClip{"clic", 44100, {0.0f}, {}});
    engine::GameObject& panel = scenes::ui::Panel(e, canvas, "Panel", {}, {1, 1, 1, 1});
    scenes::ui::Button(e, panel, "Uno", {}, "1", {1, 1, 1, 1}, engine::UiBinding::Call([] {}));
    scenes::ui::Button(e, canvas, "Dos", {}, "2", {1, 1, 1, 1}, engine::UiBinding::Call([] {}));
  });
  fx.prefs.SetFloat(claves::AudioVolume, 0.0f);
  fx.Load("Menu");
  fx.Step(2);
  EXPECT_EQ(static_cast<ClickEvents*>(fx.engine.FindBehaviour("ClickEvents"))->m_buttons.size(), 2u);
  fx.engine.eventSystem().Click(*fx.engine.Find("Uno"));
  ASSERT_EQ(fx.engine.audio().CountPlayed("clic"), 1u);
  EXPECT_FLOAT_EQ(fx.engine.audio().Played().back().volume, 0.0f);
  EXPECT_TRUE(fx.engine.log().Contains("ClickEvent"));
}

}  // namespace

namespace {

TEST(MainMenu, EachWordSlidesItsPanelInAndTheOtherOut) {
  KitFixture fx(2, [](engine::Engine& e) {
    auto& menu = e.CreateObject("Menu").AddComponent<MainMenu>();
    for (const char* name : {"Principal", "Niveles", "Opciones", "Creditos"}) {
      engine::GameObject& panel = e.CreateObject(name);
      panel.AddComponent<engine::Animator>().AddBool("SlideOut");
      panel.SetActive(false);
    }
    menu.mainMenu = e.FindIncludingInactive("Principal");
    menu.levelSelectMenu = e.FindIncludingInactive("Niveles");
    menu.optionsMenu = e.FindIncludingInactive("Opciones");
    menu.creditsMenu = e.FindIncludingInactive("Creditos");
    menu.useExitButton = false;
    menu.exitButton = &e.CreateObject("Salir");
  });
  fx.Load("Menu");
  fx.Step();
  auto& menu = *static_cast<MainMenu*>(fx.engine.FindBehaviour("MainMenu"));
  EXPECT_EQ(fx.engine.Find("Salir"), nullptr);  // no exit button where the menu offers none
  const auto in = [&](const char* name) {
    engine::GameObject* o = fx.engine.FindIncludingInactive(name);
    return o->ActiveSelf() && o->GetComponent<engine::Animator>()->GetBool("SlideOut");
  };
  struct Case {
    const char* word;
    const char* shown;
    const char* hidden;
  };
  for (const Case c : {Case{"LevelSelect", "Niveles", "Principal"}, Case{"LevelSelectBack", "Principal", "Niveles"},
                       Case{"Options", "Opciones", "Principal"}, Case{"OptionsBack", "Principal", "Opciones"},
                       Case{"Credits", "Creditos", "Principal"}, Case{"CreditsBack", "Principal", "Creditos"}}) {
    menu.onCommand(c.word);
    EXPECT_TRUE(in(c.shown)) << c.word;
    EXPECT_FALSE(in(c.hidden)) << c.word;
  }
  menu.onCommand("levelselect");  // words are exact: nothing
  EXPECT_TRUE(in("Principal"));
  menu.useLevelSelect = false;
  menu.onCommand("LevelSelect");
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Nivel1");
  EXPECT_FALSE(fx.engine.QuitRequested());
  fx.engine.CreateObject("M").AddComponent<MainMenu>().onCommand("Exit");
  EXPECT_TRUE(fx.engine.QuitRequested());
}

TEST(Rotator, TurnsAboutItsAxisAtItsSpeedInItsDirection) {
  EngineFixture fx;
  fx.AddScene("s", [](engine::Engine& e) {
    auto& r = e.CreateObject("Rueda").AddComponent<Rotator>();
    r.direction = -1.0f;
  });
  fx.Load("s");
  fx.StepSeconds(1.0);
  EXPECT_NEAR(fx.engine.Find("Rueda")->transform().LocalEulerAngles().y, 360.0f - 55.0f, 0.5f);
}

}  // namespace
