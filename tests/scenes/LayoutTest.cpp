// Every screen a player can reach, laid out on the phones, tablets and the turned phone the
// game is played on, with the advert banner up and without it: each control a finger can
// reach is clear of the banner and of every other control, wholly on the screen (outside the
// notch), and at least 7 mm across at the screen's density. Computed from the laid-out
// rectangles, so it needs no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AvisoPartida.h"
#include "core/bixoprincipal.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/MemoryPrefsBackend.h"
#include "engine/RectTransform.h"
#include "engine/UiLayout.h"
#include "engine/RenderModel.h"
#include "engine/UiWidgets.h"
#include "hub/interfacejuegoprin.h"
#include "minigames/gamemanager.h"
#include "platform/services/HouseAdService.h"
#include "scenes/SceneOrder.h"
#include "tests/support/DrawnOnScreen.h"
#include "tests/support/EngineFixture.h"

namespace {

using Rect = engine::RectTransform::ScreenRect;

struct Shape {
  const char* name;
  int width;
  int height;
  float dpi;
  engine::SafeInsets safe;  // a notch, or none
};

// The phones and tablets the game is laid out for, upright and turned; three of them with a
// notch (at the side when turned); and a landscape desktop window.
const Shape kShapes[] = {
    {"720x1280", 720, 1280, 320.0f, {}},
    {"1080x2340", 1080, 2340, 400.0f, {0.0f, 90.0f, 0.0f, 40.0f}},
    {"1080x2400", 1080, 2400, 400.0f, {}},
    {"720x1600", 720, 1600, 270.0f, {0.0f, 60.0f, 0.0f, 0.0f}},
    {"1536x2048", 1536, 2048, 264.0f, {}},
    {"600x1024", 600, 1024, 170.0f, {}},
    {"1280x720", 1280, 720, 320.0f, {}},
    {"2340x1080", 2340, 1080, 400.0f, {90.0f, 0.0f, 0.0f, 0.0f}},
    {"1024x768", 1024, 768, 96.0f, {}},
};

constexpr float kMinTargetMm = 7.0f;

struct Control {
  std::string name;
  Rect rect;  // pixels from the bottom-left
};

bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return w > 1.0f && h > 1.0f;
}

bool Same(const engine::GuiRect& a, const engine::GuiRect& b) {
  return std::abs(a.x - b.x) < 1.0f && std::abs(a.y - b.y) < 1.0f && std::abs(a.width - b.width) < 1.0f &&
         std::abs(a.height - b.height) < 1.0f;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool IsAncestorOrSelf(const engine::GameObject* ancestor, const engine::GameObject* o) {
  for (; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    if (o == ancestor) return true;
  }
  return false;
}

// A widget a tap does something on now.
bool IsControl(const engine::GameObject& o) {
  const auto on = [](const auto* c) { return c && c->Enabled() && c->interactable; };
  return on(o.GetComponent<engine::Button>()) || on(o.GetComponent<engine::Toggle>()) ||
         on(o.GetComponent<engine::InputField>());
}

// A store that finds itself damaged and salvaged on the next load, once asked to.
class SalvagingBackend : public engine::MemoryPrefsBackend {
 public:
  bool damaged = false;
  std::vector<engine::StoreNotice> TakeNotices() override {
    if (!damaged) return {};
    damaged = false;
    return {{engine::StoreNotice::Kind::Salvaged, "damaged", "/datos/zuduvo/prefs.sqlite3.damaged-1800000000",
             {"Nombre", "Monedas"}, false}};
  }
};

// One screen of the game built headless on one shape, with the house adverts as the
// advert service (a banner up when asked).
class Screens {
  // Whether a tap somewhere on the rectangle (a 5 x 5 grid of points) lands on the object.
  bool ReachableAnywhere(const engine::GameObject& o, const Rect& r) {
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        const glm::vec2 p = r.min + r.Size() * glm::vec2(0.1f + 0.2f * static_cast<float>(i), 0.1f + 0.2f * static_cast<float>(j));
        const engine::GameObject* top = engine.eventSystem().WidgetAt(p.x, p.y);
        if (top && IsAncestorOrSelf(&o, top)) return true;
      }
    }
    return false;
  }

 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  Screens(const Shape& shape, bool banner)
      : ads_({0.0f, 0.0f, 15.0f, 5.0f, 10.0f}, {{"Valora", "Texto del anuncio", "Valorar", "", nullptr}}, 1u, {}) {
    engine.random().Seed(1);
    engine.SetClockSource([] { return testing_support::EngineFixture::kStartUtc; });
    engine.input().SetScreen(shape.width, shape.height, shape.dpi);
    engine.input().SetSafeInsets(shape.safe);
    engine.SetAdService(&ads_);
    if (banner) {
      const engine::AdId id = ads_.Create(engine::AdFormat::Banner, "banner", {});
      ads_.Load(id, {});
      Step();
      ads_.Show(id);
    }
  }
  ~Screens() { engine.SetAdService(nullptr); }
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  void Load(const char* scene) { engine.LoadSceneNow(scene); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

  void Click(const char* name) {
    engine::GameObject* o = engine.Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine.eventSystem().Click(*o);
  }
  void Send(const char* className, const char* message) {
    engine::Behaviour* b = engine.FindBehaviour(className);
    ASSERT_NE(b, nullptr) << className;
    engine.Invoke(*b, message);
  }

  platform::HouseAdService& Ads() { return ads_; }

  // Every control a finger can reach now: the retained widgets nothing covers at their
  // centre, and the GUI's buttons (drawn over them, and taking the whole screen when an
  // advert or a message box dims it).
  std::vector<Control> Reachable() {
    std::vector<Control> out;
    const float h = static_cast<float>(engine.input().ScreenHeight());
    const float w = static_cast<float>(engine.input().ScreenWidth());
    bool guiCoversScreen = false;
    const Rect banner = engine.uiLayout().banner;
    for (const engine::Gui::Command& c : engine.gui().Commands()) {
      const Rect r{{c.rect.x, h - c.rect.y - c.rect.height}, {c.rect.x + c.rect.width, h - c.rect.y}};
      if (c.kind == engine::Gui::Command::Kind::Box && c.rect.width >= w && c.rect.height >= h) guiCoversScreen = true;
      // The banner is one control: its drawn button is a picture inside it.
      if (banner.Size().y > 0.0f && Inside(r, banner)) continue;
      if (c.kind == engine::Gui::Command::Kind::Button) out.push_back({"gui \"" + c.text + "\"", r});
    }
    if (banner.Size().y > 0.0f && !guiCoversScreen) {
      out.push_back({"banner", banner});
      // The strip the layout leaves is the one the banner is drawn in.
      const bool drawn = std::any_of(engine.gui().Commands().begin(), engine.gui().Commands().end(), [&](const auto& c) {
        return c.kind == engine::Gui::Command::Kind::Box && Same(c.rect, engine.uiLayout().ToGui(banner));
      });
      if (!drawn) out.push_back({"(banner not drawn in its strip)", {{-1.0f, -1.0f}, {0.0f, 0.0f}}});
    }
    if (guiCoversScreen || engine.Find("BloqueoAviso")) return out;
    const Rect screen{{0.0f, 0.0f}, {w, h}};
    for (engine::GameObject* o : engine.Objects()) {
      if (!o->ActiveInHierarchy() || !IsControl(*o)) continue;
      const auto* rt = o->GetComponent<engine::RectTransform>();
      if (!rt) continue;
      const Rect r = rt->Rect();
      if (!Overlap(r, screen)) continue;  // parked wholly off screen: not there for a finger
      // Wholly under a panel, a dimmer or other controls, a finger cannot reach it: the
      // control on top is the one judged.
      if (!ReachableAnywhere(*o, r)) continue;
      out.push_back({o->Name(), r});
    }
    return out;
  }

 private:
  platform::HouseAdService ads_;

 public:
  engine::SceneRegistry scenes = ::scenes::BuildSceneOrder();
  SalvagingBackend backend;
  engine::PrefStore prefs{&backend};
  engine::Engine engine{scenes, prefs};
};

// What is wrong with the reachable controls of one screen, one line each.
std::vector<std::string> Faults(Screens& fx, const Shape& shape) {
  std::vector<std::string> faults;
  const std::vector<Control> controls = fx.Reachable();
  const engine::SafeInsets& s = shape.safe;
  const Rect usable{{s.left, s.bottom},
                    {static_cast<float>(shape.width) - s.right, static_cast<float>(shape.height) - s.top}};
  const float minPx = kMinTargetMm / 25.4f * shape.dpi;
  const auto describe = [](const Control& c) {
    std::ostringstream o;
    o << c.name << " [" << c.rect.min.x << "," << c.rect.min.y << " - " << c.rect.max.x << "," << c.rect.max.y << "]";
    return o.str();
  };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (!Inside(c.rect, usable)) faults.push_back(describe(c) + " lies partly off the screen or under the notch");
    const glm::vec2 size = c.rect.Size();
    if (std::min(size.x, size.y) + 0.5f < minPx) {
      std::ostringstream o;
      o << describe(c) << " is " << std::min(size.x, size.y) / shape.dpi * 25.4f << " mm across";
      faults.push_back(o.str());
    }
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (Overlap(c.rect, controls[j].rect)) faults.push_back(describe(c) + " and " + describe(controls[j]) + " overlap");
    }
  }
  return faults;
}

struct Route {
  const char* name;
  const char* scene;
  std::function<void(Screens&)> open;  // from the scene just loaded to the screen looked at
  const char* shows = nullptr;         // a control the screen must offer, so it is the one judged
};

void Wait(Screens& fx, double seconds) { fx.StepSeconds(seconds); }

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes{
      {"splash", "Splash", nullptr},
      {"start menu", "Intro", nullptr, "BtnJugar"},
      {"options", "Intro", [](Screens& fx) { fx.Click("BtnOpciones"); Wait(fx, 1.0); }, "BtnRate"},
      {"start shop", "Intro", [](Screens& fx) { fx.Click("BtnTienda"); Wait(fx, 1.0); }, "BtnCierraTienda"},
      {"backups", "Intro", [](Screens& fx) { fx.Click("BtnCopias"); Wait(fx, 1.0); }, "BtnCierraCopias"},
      {"selection", "seleccionaCriatura", nullptr, "BtnAdoptar"},
      {"naming", "seleccionaCriatura", [](Screens& fx) { fx.Click("BtnAdoptar"); Wait(fx, 1.0); }, "BtnConfirmar"},
      {"main room", "principal", nullptr, "BotonTienda"},
      {"shop", "principal", [](Screens& fx) { fx.Send("interfacejuegoprin", "AbreTienda"); Wait(fx, 1.0); },
       "BotonCierraTienda"},
      {"main room asking", "principal",
       [](Screens& fx) {
         dynamic_cast<bixoprincipal*>(fx.engine.FindBehaviour("bixoprincipal"))->Comida = 10;
         fx.Step();
       },
       "BocadilloPeticion"},
      {"main room sick", "principal",
       [](Screens& fx) {
         bixoprincipal::Enfermo = 80;  // every room's creature sets it afresh from the store
         fx.Step();
       },
       "BocadilloPeticion"},
      {"games", "principal", [](Screens& fx) { fx.Send("interfacejuegoprin", "BotonJuegos"); Wait(fx, 1.0); },
       "BotonCierraJuegos"},
      {"kitchen", "cocina", nullptr, "BotonCompraLeche"},
      {"bathroom", "bathroom", nullptr, "Jabon"},
      {"bedroom", "habitacion", nullptr, "BotonVolver"},
      {"camera room", "realidad", nullptr, "BotonSalir"},
      {"pairs", "juegoparejas", nullptr, "BtnPausa"},
      {"pairs paused", "juegoparejas", [](Screens& fx) { fx.Click("BtnPausa"); Wait(fx, 0.5); }, "BtnOtraVez"},
      {"pairs end", "juegoparejas",
       [](Screens& fx) {
         auto* g = dynamic_cast<gamemanager*>(fx.engine.FindBehaviour("gamemanager"));
         ASSERT_NE(g, nullptr);
         g->Aciertos = 10;
         Wait(fx, 1.0);
       },
       "gui \"Exit\""},
      {"jumper", "Jumpgame", nullptr, "BtnPlay"},
      {"jumper playing", "Jumpgame", [](Screens& fx) { fx.Click("BtnPlay"); Wait(fx, 0.5); }, "BtnPausa"},
      {"jumper paused", "Jumpgame",
       [](Screens& fx) {
         fx.Click("BtnPlay");
         Wait(fx, 0.5);
         fx.engine.input().PressButton("PauseGame");
         fx.Step();
         fx.engine.input().ReleaseButton("PauseGame");
         Wait(fx, 0.5);
       },
       "BtnOtraVez"},
      {"jumper end", "Jumpgame",
       [](Screens& fx) {
         fx.Click("BtnPlay");
         Wait(fx, 0.5);
         fx.Send("GameControl", "GameOver");
         Wait(fx, 1.0);
       },
       "BtnReinicia"},
      {"advert card", "principal",
       [](Screens& fx) {
         const engine::AdId id = fx.Ads().Create(engine::AdFormat::Interstitial, "card", {});
         fx.Ads().Load(id, {});
         fx.Step();
         fx.Ads().Show(id);
         fx.Step();
       },
       "gui \"X\""},
      {"advert video", "principal",
       [](Screens& fx) {
         fx.Ads().ShowVideo("", {});
         Wait(fx, 6.0);  // past the wait: "Saltar" shows
       },
       "gui \"Saltar\""},
      {"store message", "Intro",
       [](Screens& fx) {
         auto& aviso = fx.engine.CreateObject("AvisoPartida").AddComponent<AvisoPartida>();
         fx.backend.damaged = true;
         fx.prefs.Load();
         fx.Step(2);
         ASSERT_FALSE(aviso.Abierto().empty());
       },
       "gui \"Entendido\""},
  };
  return routes;
}

TEST(Layout, EveryScreenOnEveryShapeWithAndWithoutTheBanner) {
  std::vector<std::string> all;
  for (const Shape& shape : kShapes) {
    for (const bool banner : {false, true}) {
      for (const Route& route : Routes()) {
        Screens fx(shape, banner);
        fx.Load(route.scene);
        fx.Step(3);
        if (route.open) route.open(fx);
        fx.Step();
        const std::string where =
            std::string(shape.name) + (banner ? " banner " : " ") + route.name + ": ";
        for (const std::string& fault : Faults(fx, shape)) all.push_back(where + fault);
        if (route.shows) {
          const std::vector<Control> controls = fx.Reachable();
          const bool shown = std::any_of(controls.begin(), controls.end(),
                                         [&](const Control& c) { return c.name == route.shows; });
          if (!shown) all.push_back(where + "no " + route.shows + " to press");
        }
      }
    }
  }
  std::string shown;
  for (const std::string& line : all) shown += "\n  " + line;
  EXPECT_TRUE(all.empty()) << all.size() << " layout faults:" << shown;
}

// The memory pairs' display, drawn by the immediate-mode GUI (so not a control the test
// above judges), stays in the layout area and clear of the pause button on every shape, with
// the banner and without, once the clock shows three digits.
TEST(Layout, ThePairsDisplayKeepsClearOfThePauseButtonAndTheBanner) {
  for (const Shape& shape : kShapes) {
    for (const bool banner : {false, true}) {
      SCOPED_TRACE(std::string(shape.name) + (banner ? " banner" : ""));
      Screens fx(shape, banner);
      fx.Load("juegoparejas");
      fx.StepSeconds(100.0);
      const engine::GameObject* pausa = fx.engine.Find("BtnPausa");
      ASSERT_NE(pausa, nullptr);
      const Rect pause = pausa->GetComponent<engine::RectTransform>()->Rect();
      const Rect area = fx.engine.uiLayout().area;
      const float h = static_cast<float>(shape.height);
      bool clock = false;
      for (const engine::Gui::Command& c : fx.engine.gui().Commands()) {
        const Rect r{{c.rect.x, h - c.rect.y - c.rect.height}, {c.rect.x + c.rect.width, h - c.rect.y}};
        if (banner && Inside(r, fx.engine.uiLayout().banner)) continue;  // the banner's own
        clock = clock || c.text == "100";
        EXPECT_FALSE(Overlap(r, pause)) << "\"" << c.text << "\" touches the pause button";
        EXPECT_TRUE(Inside(r, area)) << "\"" << c.text << "\" leaves the layout area";
      }
      EXPECT_TRUE(clock) << "no three-digit clock drawn";
    }
  }
}

// Where an object's opaque meshes are drawn on the screen: the rectangle round them.
Rect OnScreen(const engine::Engine& engine, const engine::GameObject& o) {
  return testing_support::DrawnOnScreen(engine, o);
}

TEST(Layout, EachBoughtPropStandsInSightOnEveryShapeWithAndWithoutTheBanner) {
  std::vector<std::string> all;
  for (const Shape& shape : kShapes) {
    for (const bool banner : {false, true}) {
      for (int n = 1; n <= 4; ++n) {
        Screens fx(shape, banner);
        fx.prefs.SetInt("Props", 15);
        fx.prefs.SetInt("PropActual", n);
        fx.Load("principal");
        fx.Step(3);
        const auto* room = dynamic_cast<interfacejuegoprin*>(fx.engine.FindBehaviour("interfacejuegoprin"));
        ASSERT_NE(room, nullptr);
        const engine::GameObject& prop = *room->Props[static_cast<std::size_t>(n - 1)];
        const std::string where = std::string(shape.name) + (banner ? " banner " : " ") + prop.Name() + ": ";
        ASSERT_TRUE(prop.ActiveInHierarchy()) << where;
        const Rect r = OnScreen(fx.engine, prop);
        // Whole, within the area the interface is laid out in: no edge cuts it off.
        if (!Inside(r, fx.engine.uiLayout().area)) all.push_back(where + "not wholly in the layout area");
        // Behind no tile, button or label pill a finger can reach.
        for (const Control& c : fx.Reachable()) {
          if (Overlap(r, c.rect)) all.push_back(where + "behind " + c.name);
        }
        // Not hidden behind the creature: what stands behind it keeps its middle in sight.
        const engine::GameObject& creature = *fx.engine.Find("criatura");
        const Rect body = OnScreen(fx.engine, creature);
        const bool behind = prop.transform().Position().z > creature.transform().Position().z;
        const glm::vec2 middle = (r.min + r.max) * 0.5f;
        if (behind && Inside({middle, middle}, body)) all.push_back(where + "hidden behind the creature");
      }
    }
  }
  std::string shown;
  for (const std::string& line : all) shown += "\n  " + line;
  EXPECT_TRUE(all.empty()) << all.size() << " faults:" << shown;
}

}  // namespace
