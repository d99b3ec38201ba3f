// The start menu as the player meets it: the coins, Play, the music switch, the options and
// shop panels over the dimmer, the back key and the outbound links.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "hub/menuini.h"
#include "scenes/SceneOrder.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/Music.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PrefStore;

// The real game's scenes and settings, a store filled by the test, then the start menu.
struct MenuFixture : testing_support::EngineFixture {
  explicit MenuFixture(const std::function<void(PrefStore&)>& given = {}) {
    scenes = ::scenes::BuildSceneOrder();
    ajustes::DeclareGameSettings(engine.settings());
    if (given) {
      given(prefs);
      prefs.Save();
    }
  }
  void Open() {
    Load("Intro");
    Step();
  }

  menuini& Menu() {
    auto* menu = static_cast<menuini*>(engine.FindBehaviour("menuini"));
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* o = engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  glm::vec2 Centre(std::string_view name) {
    return Object(name).GetComponent<engine::RectTransform>()->Rect().Center();
  }
  // A finger down and up on the object's centre, as the player taps it.
  void TapAt(glm::vec2 p) {
    engine.input().PressPointer(p);
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  void Tap(std::string_view name) { TapAt(Centre(name)); }
  void Back() {
    engine.input().PressKey(engine::Key::Escape);
    Step();
    engine.input().ReleaseKey(engine::Key::Escape);
    Step();
  }

  bool Active(std::string_view name) {
    engine::GameObject* o = engine.FindIncludingInactive(name);
    return o && o->ActiveInHierarchy();
  }
  engine::AudioSource& Music() { return *Object("MusicaFondo").GetComponent<engine::AudioSource>(); }
  engine::Color Dimmer() { return engine.FindIncludingInactive("PanelOscuro")->GetComponent<engine::Image>()->color; }
  std::size_t Beeps() const { return engine.audio().CountPlayed("Beep"); }
  // The value the last save made durable, as text, or nothing.
  std::optional<std::string> Durable(const std::string& key) const {
    auto it = backend.Stored().find(key);
    if (it == backend.Stored().end()) return std::nullopt;
    return engine::PrefValueText(it->second);
  }
};

TEST(menuini, TheSceneWiresEveryFieldAndBuildsTheObjectsTheMenuNeeds) {
  MenuFixture fx;
  fx.Open();
  menuini& menu = fx.Menu();
  EXPECT_NE(fx.engine.MainCamera(), nullptr);
  ASSERT_NE(menu.Loading, nullptr);
  ASSERT_NE(menu.PanelOpciones, nullptr);
  ASSERT_NE(menu.PanelOscuro, nullptr);
  ASSERT_NE(menu.PanelTienda, nullptr);
  ASSERT_NE(menu.Music, nullptr);
  ASSERT_NE(menu.MisMonedas, nullptr);
  ASSERT_NE(menu.Beep, nullptr);
  EXPECT_NE(menu.PanelOscuro->GetComponent<engine::Image>(), nullptr);
  EXPECT_NE(menu.gameObject().GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_TRUE(fx.Music().loop);
  EXPECT_TRUE(fx.Music().IsPlaying());
  EXPECT_EQ(fx.Music().clip, content::RoomMusic("Intro"));

  // Nothing but the room shows at start.
  for (const char* hidden : {"Loading", "PanelOpciones", "PanelOscuro", "PanelTienda"}) {
    EXPECT_FALSE(fx.Active(hidden)) << hidden;
  }
  EXPECT_EQ(menu.cpanelOscuro, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(menu.colorfinal, (engine::Color{0, 0, 0, 0.75f}));
}

// A scene wired by hand with everything showing: the start hides what it must, keeps the
// shop as the scene has it and captures the dimmer's own colour.
TEST(menuini, StartHidesLoadingOptionsAndDimmerAndCapturesTheWiredColour) {
  testing_support::EngineFixture fx;
  menuini* menu = nullptr;
  fx.AddScene("t", [&](engine::Engine& e) {
    menu = &e.CreateObject("Menu").AddComponent<menuini>();
    menu->Loading = &e.CreateObject("Loading");
    menu->PanelOpciones = &e.CreateObject("PanelOpciones");
    menu->PanelOscuro = &e.CreateObject("PanelOscuro");
    menu->PanelOscuro->AddComponent<engine::Image>().color = {0.1f, 0.2f, 0.3f, 0.4f};
    menu->PanelTienda = &e.CreateObject("PanelTienda");
  });
  fx.Load("t");
  fx.Step();
  EXPECT_FALSE(menu->Loading->ActiveSelf());
  EXPECT_FALSE(menu->PanelOpciones->ActiveSelf());
  EXPECT_FALSE(menu->PanelOscuro->ActiveSelf());
  EXPECT_TRUE(menu->PanelTienda->ActiveSelf());
  EXPECT_EQ(menu->cpanelOscuro, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

// Nothing wired, no audio source, no music object: every operation still runs and the
// menu goes on (missing references are skipped).
TEST(menuini, AMenuWithNothingWiredSkipsWhatIsMissing) {
  testing_support::EngineFixture fx;
  ajustes::DeclareGameSettings(fx.engine.settings());
  fx.AddScene("t", [](engine::Engine& e) { e.CreateObject("Menu").AddComponent<menuini>(); });
  fx.AddScene("seleccionaCriatura", nullptr);
  fx.Load("t");
  fx.Step();
  for (const char* message : {"SoloBeep", "MusicaOn", "BtnOpciones", "CierraOpciones", "BtnTienda", "CierraTienda",
                              "BtnRate", "BtnFacebook", "BtnYoutube", "BtnMasJuegos", "BtnJugar"}) {
    EXPECT_TRUE(fx.engine.SendMessage("Menu", message, {}, true)) << message;
  }
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "seleccionaCriatura");
  EXPECT_EQ(fx.engine.log().CountContaining("open url: "), 4u);
}

// In every state, each button the player can see is big enough for a finger, its label is
// readable, and a tap on its centre reaches it (nothing covers it).
TEST(menuini, EveryVisibleButtonIsFingerSizedReadableAndOnTop) {
  MenuFixture fx;
  fx.Open();
  struct State {
    const char* open;
    std::vector<const char*> buttons;
  };
  const State states[] = {{nullptr, {"BtnJugar", "BtnOpciones", "BtnTienda"}},
                          {"BtnOpciones",
                           {"Music", "BtnCalidadMenos", "BtnCalidadMas", "BtnSonido", "BtnBorrarDatos", "BtnRate",
                            "BtnFacebook", "BtnYoutube", "BtnMasJuegos", "BtnCierraOpciones"}},
                          {"BtnTienda", {"BtnCierraTienda"}}};
  for (const State& s : states) {
    fx.Menu().CierraOpciones();
    fx.Menu().CierraTienda();
    if (s.open) fx.Tap(s.open);
    for (const char* name : s.buttons) {
      const auto rect = fx.Object(name).GetComponent<engine::RectTransform>()->Rect();
      EXPECT_GE(rect.Size().y, 90.0f) << name;
      EXPECT_GE(rect.min.x, 0.0f) << name;
      EXPECT_LE(rect.max.x, 720.0f) << name;
      engine::GameObject* top = fx.engine.eventSystem().WidgetAt(rect.Center().x, rect.Center().y);
      ASSERT_NE(top, nullptr) << name;
      const bool reaches = top->Name() == name || top->transform().Parent() == &fx.Object(name).transform();
      EXPECT_TRUE(reaches) << name << " is covered by " << top->Name();
      if (const auto* label = fx.Object(name).GetComponentInChildren<engine::Text>()) {
        EXPECT_GE(label->fontSize, 32) << name;
      }
    }
  }
}

// Given a store, the menu shows its coins; Play stores them (durably) and picks the scene
// by whether a creature was ever born, whatever the birth time says.
TEST(menuini, PlayStoresTheCoinsAndOpensTheSceneForThePlayer) {
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> given;
    const char* shown;
    const char* stored;
    const char* scene;
    bool warns = false;  // a log line says the stored coins could not be read
  };
  const Case cases[] = {
      {"first run", {}, "5002", "5002", "seleccionaCriatura"},
      {"no coins left", [](PrefStore& p) { p.SetInt("Monedas", 0); }, "0", "0", "seleccionaCriatura"},
      {"returning player",
       [](PrefStore& p) {
         p.SetInt("Monedas", 731);
         p.SetInt("Nacimiento", 1'700'000'000);
       },
       "731", "731", "principal"},
      {"born at time 0", [](PrefStore& p) { p.SetInt("Nacimiento", 0); }, "5002", "5002", "principal"},
      {"coins of the wrong type", [](PrefStore& p) { p.SetString("Monedas", "lots"); }, "5002", "5002",
       "seleccionaCriatura", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture fx(c.given);
    const std::optional<std::string> before = fx.Durable("Monedas");
    fx.Open();
    EXPECT_EQ(fx.Menu().MisMonedas->text, c.shown);
    EXPECT_EQ(menuini::Monedas, std::stoi(c.shown));
    EXPECT_TRUE(std::find(fx.engine.DrawnTexts().begin(), fx.engine.DrawnTexts().end(), c.shown) !=
                fx.engine.DrawnTexts().end());
    EXPECT_EQ(fx.Durable("Monedas"), before) << "start writes no coins";
    EXPECT_EQ(fx.engine.log().Contains("Monedas: the stored value is not a whole number"), c.warns);
    const bool bornBefore = fx.prefs.HasKey("Nacimiento");

    fx.Tap("BtnJugar");
    EXPECT_EQ(fx.engine.CurrentScene(), c.scene);
    EXPECT_EQ(fx.Durable("Monedas"), c.stored);
    EXPECT_EQ(fx.Beeps(), 1u);
    if (!bornBefore) { EXPECT_FALSE(fx.Durable("Nacimiento").has_value()); }
  }
}

TEST(menuini, PlayShowsTheLoadingCoverAndTheSceneChangesAtTheEndOfTheFrame) {
  MenuFixture fx;
  fx.Open();
  fx.engine.Invoke(fx.Menu(), "BtnJugar");
  EXPECT_TRUE(fx.Active("Loading"));
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "seleccionaCriatura");
}

TEST(menuini, TheClassWideCoinsAreReadAfreshEachTimeTheMenuStarts) {
  MenuFixture fx([](PrefStore& p) { p.SetInt("Monedas", 40); });
  fx.Open();
  menuini::Monedas = 999'999;  // as if something changed it in another scene
  fx.prefs.SetInt("Monedas", 41);
  fx.Open();
  EXPECT_EQ(menuini::Monedas, 41);
  EXPECT_EQ(fx.Menu().MisMonedas->text, "41");
}

// "Musica" decides the switch and the music at start; Play stores what the switch shows,
// even when the player never touched it.
TEST(menuini, TheStoredMusicSettingSetsTheSwitchAndPlayStoresIt) {
  struct Case {
    std::optional<int> stored;
    bool on;
    const char* afterStart;  // the durable value once the menu has started
    const char* afterPlay;
  };
  for (const Case& c : {Case{std::nullopt, true, nullptr, "1"}, Case{0, false, "0", "0"}, Case{7, true, "7", "1"}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    MenuFixture fx([&](PrefStore& p) {
      if (c.stored) p.SetInt("Musica", *c.stored);
    });
    fx.Open();
    EXPECT_EQ(fx.Menu().Music->IsOn(), c.on);
    EXPECT_EQ(fx.Music().mute, !c.on);
    EXPECT_EQ(fx.Durable("Musica"), c.afterStart ? std::optional<std::string>(c.afterStart) : std::nullopt);
    EXPECT_EQ(fx.engine.FindIncludingInactive("MusicEstado")->GetComponent<engine::Text>()->text, c.on ? "Sí" : "No");
    fx.Tap("BtnJugar");
    EXPECT_EQ(fx.Durable("Musica"), c.afterPlay);
  }
}

TEST(menuini, FlippingTheSwitchStoresItAtOnceAndMutesOrUnmutesTheMusic) {
  MenuFixture fx;
  fx.Open();
  fx.Tap("BtnOpciones");
  fx.Tap("Music");
  EXPECT_FALSE(fx.Menu().Music->IsOn());
  EXPECT_EQ(fx.Durable("Musica"), "0");
  EXPECT_TRUE(fx.Music().mute);
  EXPECT_NE(fx.Object("Music").GetComponent<engine::Image>()->color, ::scenes::ui::palette::kPlay)
      << "the switch looks off";
  EXPECT_LT(fx.Object("MusicPomo").transform().LocalPosition().x, 0.0f) << "the knob moved to the left";

  fx.Tap("MusicPomo");  // the knob is part of the switch
  EXPECT_TRUE(fx.Menu().Music->IsOn());
  EXPECT_EQ(fx.Durable("Musica"), "1");
  EXPECT_FALSE(fx.Music().mute);
  EXPECT_GT(fx.Object("MusicPomo").transform().LocalPosition().x, 0.0f);
}

// The shop in the main room leaves word to open this menu's shop on arrival, once.
TEST(menuini, TheOneShotShopFlagOpensTheShopDimmedOnlyWhenItIsOne) {
  struct Case {
    std::optional<int> flag;
    bool opens;
    std::optional<int> after;
  };
  for (const Case& c : {Case{1, true, 0}, Case{2, false, 2}, Case{0, false, 0}, Case{std::nullopt, false, {}}}) {
    SCOPED_TRACE(c.flag ? std::to_string(*c.flag) : "absent");
    MenuFixture fx([&](PrefStore& p) {
      if (c.flag) p.SetInt("Tienda", *c.flag);
    });
    fx.Open();
    EXPECT_EQ(fx.Active("PanelTienda"), c.opens);
    EXPECT_EQ(fx.Active("PanelOscuro"), c.opens);
    EXPECT_FALSE(fx.Active("PanelOpciones"));
    EXPECT_EQ(fx.Beeps(), c.opens ? 1u : 0u);
    EXPECT_EQ(fx.prefs.HasKey("Tienda"), c.after.has_value());
    if (c.after) { EXPECT_EQ(fx.prefs.GetInt("Tienda"), *c.after); }
    if (c.opens) { EXPECT_GT(fx.Dimmer().a, 0.0f) << "already fading"; }

    fx.Load("Intro");  // the next visit
    fx.Step();
    EXPECT_FALSE(fx.Active("PanelTienda"));
  }
}

TEST(menuini, TheBackKeyClosesOptionsThenTheShopThenQuits) {
  MenuFixture fx([](PrefStore& p) { p.SetInt("Tienda", 1); });
  fx.Open();
  fx.engine.SendMessage("Menu", "BtnOpciones");
  ASSERT_TRUE(fx.Active("PanelOpciones"));
  ASSERT_TRUE(fx.Active("PanelTienda"));

  fx.Back();
  EXPECT_FALSE(fx.Active("PanelOpciones"));
  EXPECT_TRUE(fx.Active("PanelTienda")) << "one press closes one panel";
  EXPECT_FALSE(fx.Active("PanelOscuro"));
  EXPECT_FALSE(fx.engine.QuitRequested());

  fx.Back();
  EXPECT_FALSE(fx.Active("PanelTienda"));
  EXPECT_FALSE(fx.engine.QuitRequested());

  fx.engine.input().PressKey(engine::Key::Escape);
  fx.Step();
  EXPECT_FALSE(fx.engine.QuitRequested()) << "the release, not the press, counts";
  fx.engine.input().ReleaseKey(engine::Key::Escape);
  fx.Step();
  EXPECT_TRUE(fx.engine.QuitRequested());
}

TEST(menuini, TheCloseButtonsCloseTheirPanelAndTheDimmer) {
  MenuFixture fx;
  fx.Open();
  fx.Tap("BtnOpciones");
  EXPECT_TRUE(fx.Active("PanelOpciones"));
  EXPECT_TRUE(fx.Active("PanelOscuro"));
  fx.Tap("BtnCierraOpciones");
  EXPECT_FALSE(fx.Active("PanelOpciones"));
  EXPECT_FALSE(fx.Active("PanelOscuro"));

  fx.Tap("BtnTienda");
  EXPECT_TRUE(fx.Active("PanelTienda"));
  // The dimmer takes taps beside the panel: the room below does not react.
  fx.TapAt({360.0f, 80.0f});
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
  EXPECT_TRUE(fx.Active("PanelTienda"));
  fx.Tap("BtnCierraTienda");
  EXPECT_FALSE(fx.Active("PanelTienda"));
  EXPECT_FALSE(fx.Active("PanelOscuro"));
  EXPECT_EQ(fx.Beeps(), 4u);
}

TEST(menuini, TheDimmerFadesTowardsThreeQuartersBlackAndEachOpeningStartsAgain) {
  MenuFixture fx;
  fx.Open();
  const engine::Color wired = fx.Menu().cpanelOscuro;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    fx.engine.SendMessage("Menu", "BtnOpciones");
    EXPECT_EQ(fx.Dimmer(), wired);
    fx.Step();
    // One frame moves it by frame time x 5 of the way.
    EXPECT_NEAR(fx.Dimmer().a, 0.75f * fx.kFrame * 5.0f, 1e-5f);
    float last = fx.Dimmer().a;
    for (int i = 0; i < 60; ++i) {
      fx.Step();
      EXPECT_GE(fx.Dimmer().a, last);
      EXPECT_LE(fx.Dimmer().a, 0.75f);
      last = fx.Dimmer().a;
    }
    EXPECT_NEAR(fx.Dimmer().a, 0.75f, 0.01f);
    EXPECT_EQ(fx.Dimmer().r, 0.0f);
    fx.engine.SendMessage("Menu", "CierraOpciones");
    EXPECT_EQ(fx.Dimmer(), wired) << "closing restores the wired colour";
  }
}

TEST(menuini, TheClickPlaysOnlyWhileTheMenusAudioSourceIsEnabled) {
  MenuFixture fx;
  fx.Open();
  auto* source = fx.Menu().gameObject().GetComponent<engine::AudioSource>();
  source->SetEnabled(false);
  fx.Tap("BtnOpciones");
  EXPECT_TRUE(fx.Active("PanelOpciones")) << "the button still works";
  EXPECT_EQ(fx.Beeps(), 0u);
  source->SetEnabled(true);
  fx.Tap("BtnCierraOpciones");
  ASSERT_EQ(fx.Beeps(), 1u);
  EXPECT_EQ(fx.engine.audio().Played().back().source, source);
  EXPECT_TRUE(fx.engine.audio().Played().back().oneShot);
}

// Each link is made of settings; a setting is outside input, so what it holds is escaped
// and cannot change the link's shape, and a host that is not a plain name opens nothing.
TEST(menuini, TheLinkButtonsOpenTheAddressesTheSettingsMake) {
  struct Case {
    const char* button;
    const char* setting;  // nullptr: the defaults
    const char* value;
    const char* opened;   // nullptr: nothing opens
  };
  const Case cases[] = {
      {"BtnRate", nullptr, nullptr, "market://details?id=com.zuduvo.pet"},
      {"BtnFacebook", nullptr, nullptr, "fb://page/100000000000000"},
      {"BtnYoutube", nullptr, nullptr, "https://www.youtube.com/user/zuduvo"},
      {"BtnMasJuegos", nullptr, nullptr, "https://play.google.com/store/apps/dev?id=Zuduvo%20Studio"},
      {"BtnRate", "app_package_id", "org.example.pet", "market://details?id=org.example.pet"},
      {"BtnFacebook", "social_page_id", "42", "fb://page/42"},
      {"BtnYoutube", "video_host", "videos.example.org", "https://videos.example.org/user/zuduvo"},
      {"BtnYoutube", "video_channel", "el canal/2", "https://www.youtube.com/user/el%20canal%2F2"},
      {"BtnMasJuegos", "store_host", "store.example:8443",
       "https://store.example:8443/store/apps/dev?id=Zuduvo%20Studio"},
      {"BtnMasJuegos", "developer_id", "A&B=1#x ñ",
       "https://play.google.com/store/apps/dev?id=A%26B%3D1%23x%20%C3%B1"},
      {"BtnMasJuegos", "developer_id", "Plain-id_1.0~", "https://play.google.com/store/apps/dev?id=Plain-id_1.0~"},
      {"BtnMasJuegos", "store_host", "evil.example/x?id=", nullptr},
      {"BtnYoutube", "video_host", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + (c.setting ? c.setting : "defaults"));
    MenuFixture fx;
    if (c.setting) { ASSERT_TRUE(fx.engine.settings().Override(c.setting, c.value, fx.engine.log(), "test")); }
    fx.Open();
    fx.Tap("BtnOpciones");
    fx.engine.log().Clear();
    fx.Tap(c.button);
    EXPECT_EQ(fx.Beeps(), 2u);
    if (c.opened) {
      EXPECT_EQ(fx.engine.log().CountContaining("open url: "), 1u);
      EXPECT_TRUE(fx.engine.log().Contains(std::string("open url: ") + c.opened));
    } else {
      EXPECT_EQ(fx.engine.log().CountContaining("open url: "), 0u);
      EXPECT_TRUE(fx.engine.log().Contains(std::string("the setting ") + c.setting));
    }
    EXPECT_TRUE(fx.Active("PanelOpciones")) << "the menu goes on";
  }
}

// Turned, the pet stands on the left under the title, clear of the title and of the
// buttons on the right, whole on the screen and large enough to tap and to see; upright it
// keeps the scene's place. A window turned while the menu is open reframes it.
TEST(menuini, ThePetIsFramedBesideTheButtonsOnATurnedScreen) {
  struct Case {
    const char* what;
    int width, height;
    engine::SafeInsets safe;
    bool landscape;
  };
  const Case cases[] = {
      {"a turned phone", 1280, 720, {}, true},
      {"a turned tall phone with its notch at the left", 2340, 1080, {90.0f, 0.0f, 0.0f, 0.0f}, true},
      {"a desktop window", 1024, 768, {}, true},
      {"an upright phone", 1080, 2340, {0.0f, 90.0f, 0.0f, 40.0f}, false},
  };
  using Rect = engine::RectTransform::ScreenRect;
  const auto overlap = [](const Rect& a, const Rect& b) {
    return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
           std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuFixture fx;
    fx.engine.input().SetScreen(c.width, c.height, 320.0f);
    fx.engine.input().SetSafeInsets(c.safe);
    fx.Open();
    engine::GameObject& pet = fx.Object("Mascota");
    if (!c.landscape) {
      EXPECT_EQ(pet.transform().Position(), glm::vec3(0.0f, 0.55f, 6.0f));
      continue;
    }
    // The pet as drawn: its tap sphere, with room for the ears, arms and feet around it.
    const auto [lo, hi] = pet.GetComponent<engine::Collider>()->WorldBounds();
    const glm::vec3 middle = (lo + hi) * 0.5f;
    const float radius = 1.3f * (hi.x - lo.x) * 0.5f;
    const engine::Camera& camera = *fx.engine.MainCamera();
    const glm::vec2 centre = glm::vec2(camera.WorldToScreenPoint(middle));
    const float onScreen = glm::vec2(camera.WorldToScreenPoint(middle + glm::vec3(0.0f, radius, 0.0f))).y - centre.y;
    const Rect box{centre - glm::vec2(onScreen), centre + glm::vec2(onScreen)};
    const Rect area = fx.engine.uiLayout().area;
    EXPECT_TRUE(box.min.x >= area.min.x && box.min.y >= area.min.y && box.max.x <= area.max.x && box.max.y <= area.max.y)
        << "the pet is cut off: " << engine::ToText(box.min) << " - " << engine::ToText(box.max);
    EXPECT_GT(box.Size().y, 0.3f * area.Size().y) << "the pet is too small";
    for (const char* other : {"Titulo", "Subtitulo", "CajaMonedas", "BtnJugar", "BtnOpciones", "BtnTienda", "BtnCopias"}) {
      EXPECT_FALSE(overlap(box, fx.Object(other).GetComponent<engine::RectTransform>()->Rect())) << other;
    }
  }
  // Turned while open: the pet moves beside the buttons, and back when upright again.
  MenuFixture fx;
  fx.Open();
  const glm::vec3 upright = fx.Object("Mascota").transform().Position();
  fx.engine.input().SetScreen(1280, 720, 320.0f);
  fx.Step();
  EXPECT_NE(fx.Object("Mascota").transform().Position(), upright);
  fx.engine.input().SetScreen(720, 1280, 320.0f);
  fx.Step();
  EXPECT_EQ(fx.Object("Mascota").transform().Position(), upright);
}

}  // namespace
