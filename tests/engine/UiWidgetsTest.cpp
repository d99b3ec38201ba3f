// The retained UI as a player meets it: taps on buttons, toggles and the name field.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiSounds.h"
#include "engine/UiWidgets.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

class Counter : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Counter"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<Counter> table{{"Add", &Counter::Add}, {"Name", &Counter::Name}};
    return &table;
  }
  void Add(int n) { total += n; }
  void Name(const std::string& s) { last = s; }
  bool OnPointerDown(const engine::PointerEvent&) override {
    ++downs;
    return false;
  }
  bool OnPointerUp(const engine::PointerEvent&) override {
    ++ups;
    return false;
  }
  int total = 0;
  int downs = 0;
  int ups = 0;
  std::string last;
};

GameObject& Widget(Engine& e, const char* name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
  GameObject& o = e.CreateObject(name, parent);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchor = parent ? glm::vec2(0.5f) : glm::vec2(0.0f);
  rect.size = size;
  o.transform().SetLocalPosition({at, 0.0f});
  o.AddComponent<engine::Image>();
  return o;
}

struct UiFixture : testing_support::EngineFixture {
  Counter* counter = nullptr;
  GameObject* button = nullptr;
  GameObject* cover = nullptr;
  engine::InputField* field = nullptr;

  UiFixture() {
    AddScene("ui", [this](Engine& e) {
      GameObject& holder = e.CreateObject("holder");
      counter = &holder.AddComponent<Counter>();
      button = &Widget(e, "Boton", {200, 200}, {100, 60});
      button->AddComponent<engine::Button>().onClick.push_back(engine::UiBinding::To(*counter, "Add", 5));
      button->AddComponent<Counter>();
      cover = &Widget(e, "Panel", {200, 200}, {20, 20});  // drawn after the button: on top of its centre
      cover->SetActive(false);
      GameObject& input = Widget(e, "Nombre", {400, 400}, {200, 50});
      field = &input.AddComponent<engine::InputField>();
      field->characterLimit = 5;
    });
    Load("ui");
  }
  void Tap(glm::vec2 p) {
    engine.input().PressPointer(p);
    Step();
    engine.input().ReleasePointer();
    Step();
  }
};

TEST(UiWidgets, TapOnAButtonCallsItsBindingOnceWithItsArgument) {
  UiFixture fx;
  fx.Tap({200, 200});
  EXPECT_EQ(fx.counter->total, 5);
  auto* own = fx.button->GetComponent<Counter>();
  EXPECT_EQ(own->downs, 1);
  EXPECT_EQ(own->ups, 1);
}

TEST(UiWidgets, ReleaseAwayFromTheButtonIsNoClickButStillAPointerUp) {
  UiFixture fx;
  fx.engine.input().PressPointer({200, 200});
  fx.Step();
  fx.engine.input().MovePointer({600, 1000});
  fx.engine.input().ReleasePointer();
  fx.Step();
  EXPECT_EQ(fx.counter->total, 0);
  EXPECT_EQ(fx.button->GetComponent<Counter>()->ups, 1);
}

TEST(UiWidgets, TheTopmostWidgetTakesThePointerAndDisabledButtonsDoNothing) {
  UiFixture fx;
  fx.cover->SetActive(true);
  fx.Tap({200, 200});
  EXPECT_EQ(fx.counter->total, 0) << "the panel on top swallows the tap";
  fx.Tap({240, 200});  // beside the small panel, still on the button
  EXPECT_EQ(fx.counter->total, 5);
  fx.button->GetComponent<engine::Button>()->interactable = false;
  fx.Tap({240, 200});
  EXPECT_EQ(fx.counter->total, 5);
}

TEST(UiWidgets, ABindingWhoseTargetIsGoneIsSkippedWithALogLine) {
  UiFixture fx;
  fx.engine.Destroy(fx.counter->gameObject());
  fx.Step();
  fx.Tap({200, 200});
  fx.ExpectError("button binding Counter.Add: its object is gone");
}

TEST(UiWidgets, ABindingIsCheckedAgainstItsTargetsTableWhenItIsWired) {
  struct Case {
    const char* method;
    engine::MessageArg arg;
    const char* error;  // empty: the binding is sound
  };
  const std::vector<Case> cases = {
      {"Add", 5, ""},
      {"Add", std::string("7"), ""},
      {"Name", 3, ""},
      {"Ad", 5, "button binding Counter.Ad on \"holder\": Counter has no message \"Ad\""},
      {"add", 5, "Counter has no message \"add\""},
      {"Add", std::string("cinco"), "button binding Counter.Add on \"holder\" cannot take the argument \"cinco\""},
      {"Add", engine::MessageArg{}, "cannot take the argument \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    testing_support::EngineFixture fx;
    fx.AddScene("ui", [&c](Engine& e) {
      Counter& counter = e.CreateObject("holder").AddComponent<Counter>();
      e.CreateObject("Boton").AddComponent<engine::Button>().onClick.push_back(
          engine::UiBinding::To(counter, c.method, c.arg));
    });
    fx.Load("ui");  // the scene's build is where the mistake shows, before any tap
    if (*c.error) {
      fx.ExpectError(c.error);
    }
    EXPECT_TRUE(fx.UnexpectedErrors().empty());
  }
}

TEST(UiWidgets, TheFocusedFieldTakesUtf8UpToItsLimit) {
  UiFixture fx;
  fx.engine.input().AddTypedText("lost");  // no field has the focus yet
  fx.Step();
  fx.Tap({400, 400});
  ASSERT_TRUE(fx.field->Focused());
  fx.engine.input().AddTypedText("Mi ñ\x01\xff");  // a control byte and a broken byte are dropped
  fx.Step();
  EXPECT_EQ(fx.field->text, "Mi ñ");
  fx.engine.input().AddTypedText("abc");
  fx.Step();
  EXPECT_EQ(fx.field->text, "Mi ña") << "five characters at most";
  fx.engine.input().PressKey(engine::Key::Backspace);
  fx.Step();
  fx.engine.input().ReleaseKey(engine::Key::Backspace);
  fx.engine.input().PressKey(engine::Key::Backspace);
  fx.Step();
  EXPECT_EQ(fx.field->text, "Mi ") << "backspace removes whole characters";
  fx.Tap({600, 1000});
  EXPECT_FALSE(fx.field->Focused());
}

TEST(UiWidgets, TheFocusedFieldBlinksACaretAndShowsItsPlaceholderInItsOwnView) {
  UiFixture fx;
  engine::Text& texto = fx.field->gameObject().AddComponent<engine::Text>();
  engine::Text& pista = fx.engine.CreateObject("pista").AddComponent<engine::Text>();
  fx.field->textView = &texto;
  fx.field->placeholderView = &pista;
  fx.field->placeholder = "Nombre";
  fx.field->Refresh();
  EXPECT_EQ(texto.text, "");
  EXPECT_EQ(pista.text, "Nombre");

  // Focused by a tap: the caret shows at once, then blinks by the half period.
  fx.Tap({400, 400});
  ASSERT_TRUE(fx.field->Focused());
  EXPECT_EQ(texto.text, "|");
  EXPECT_EQ(pista.text, "Nombre") << "the placeholder stays until something is typed";
  fx.StepSeconds(engine::InputField::kCaretPeriod * 0.6);
  EXPECT_EQ(texto.text, "") << "the caret blinks off";
  fx.StepSeconds(engine::InputField::kCaretPeriod * 0.5);
  EXPECT_EQ(texto.text, "|") << "and on again";

  fx.StepSeconds(engine::InputField::kCaretPeriod * 0.5);
  fx.engine.input().AddTypedText("Rex");
  fx.Step();
  EXPECT_EQ(texto.text, "Rex|") << "typing brings the caret back at once";
  EXPECT_EQ(pista.text, "");

  fx.Tap({600, 1000});
  EXPECT_EQ(texto.text, "Rex") << "no caret without the focus";

  // A field without a placeholder view shows the placeholder in its text view while empty.
  fx.field->placeholderView = nullptr;
  fx.field->text.clear();
  fx.field->Refresh();
  EXPECT_EQ(texto.text, "Nombre");
}

TEST(UiWidgets, APressWhoseHandlersPlayNothingGetsTheScenesClickAndNoOtherDoes) {
  UiFixture fx;
  GameObject& shared = fx.engine.CreateObject("SonidosUi");
  shared.AddComponent<engine::AudioSource>();
  auto& sounds = shared.AddComponent<engine::UiSounds>();
  auto click = std::make_shared<engine::AudioClip>();
  click->name = "tic";
  sounds.click = click;
  fx.Step();

  fx.Tap({200, 200});
  EXPECT_EQ(fx.counter->total, 5);
  EXPECT_EQ(fx.engine.audio().CountPlayed("tic"), 1u);

  // A button that plays its own sound is not doubled up.
  auto own = std::make_shared<engine::AudioClip>();
  own->name = "propio";
  auto& speaker = fx.button->AddComponent<engine::AudioSource>();
  fx.button->GetComponent<engine::Button>()->onClick.push_back(
      engine::UiBinding::Call([&speaker, own] { speaker.PlayOneShot(own); }));
  fx.Tap({200, 200});
  EXPECT_EQ(fx.engine.audio().CountPlayed("propio"), 1u);
  EXPECT_EQ(fx.engine.audio().CountPlayed("tic"), 1u);

  // A press on what is no button (the field) clicks nothing.
  fx.Tap({400, 400});
  EXPECT_EQ(fx.engine.audio().CountPlayed("tic"), 1u);
}

TEST(UiWidgets, ToggleFlipsOnClickAndNotifiesOnlyOnChange) {
  testing_support::EngineFixture fx;
  engine::Toggle* toggle = nullptr;
  Counter* counter = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    counter = &e.CreateObject("c").AddComponent<Counter>();
    GameObject& o = Widget(e, "Music", {100, 100}, {80, 40});
    toggle = &o.AddComponent<engine::Toggle>();
    toggle->onValueChanged.push_back(engine::UiBinding::To(*counter, "Add", 1));
  });
  fx.Load("t");
  fx.engine.input().PressPointer({100, 100});
  fx.Step();
  fx.engine.input().ReleasePointer();
  fx.Step();
  EXPECT_FALSE(toggle->IsOn());
  toggle->SetIsOn(false);
  toggle->SetIsOn(true, false);
  EXPECT_EQ(counter->total, 1);
}

TEST(UiWidgets, RectTransformPlacesChildrenInTheirParentAndScalesAboutThePivot) {
  testing_support::EngineFixture fx;
  GameObject* child = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    GameObject& parent = Widget(e, "p", {360, 640}, {200, 100});
    child = &Widget(e, "c", {10, 0}, {50, 50}, &parent);
  });
  fx.Load("t");
  auto rect = child->GetComponent<engine::RectTransform>()->Rect();
  EXPECT_FLOAT_EQ(rect.Center().x, 370.0f);
  EXPECT_FLOAT_EQ(rect.Center().y, 640.0f);
  child->transform().SetLocalScale({1.3f, 1.1f, 1.0f});
  rect = child->GetComponent<engine::RectTransform>()->Rect();
  EXPECT_FLOAT_EQ(rect.Size().x, 65.0f);
  EXPECT_FLOAT_EQ(rect.Center().x, 370.0f);
}

}  // namespace

namespace {

TEST(UiWidgets, TheWholeLayoutShrinksWithASmallerScreen) {
  testing_support::EngineFixture fx;
  GameObject* child = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    GameObject& parent = Widget(e, "p", {360, 640}, {200, 100});
    child = &Widget(e, "c", {40, 0}, {100, 50}, &parent);
  });
  fx.Load("t");
  fx.engine.input().SetScreen(360, 640, 160.0f);
  const auto rect = child->GetComponent<engine::RectTransform>()->Rect();
  EXPECT_FLOAT_EQ(rect.Size().x, 50.0f);
  EXPECT_FLOAT_EQ(rect.Size().y, 25.0f);
  EXPECT_FLOAT_EQ(rect.Center().x, 200.0f) << "(360 + 40) halved";
}

}  // namespace

namespace {

// An element placed differently in landscape goes there while the screen is wider than tall,
// and back when the phone turns upright; a move made by code about its place (a panel
// sliding in) applies in both, and a child without a landscape place follows its parent.
TEST(UiWidgets, AnElementWithALandscapePlaceGoesThereWhileTheScreenIsTurned) {
  testing_support::EngineFixture fx;
  GameObject* panel = nullptr;
  GameObject* child = nullptr;
  fx.AddScene("t", [&](Engine& e) {
    panel = &Widget(e, "p", {360, 640}, {200, 100});
    auto& rect = *panel->GetComponent<engine::RectTransform>();
    rect.landscape = engine::RectTransform::Landscape{{1.0f, 0.5f}, {1.0f, 0.5f}, {300, 200}, {-370, -640}};
    child = &Widget(e, "c", {40, 0}, {50, 50}, panel);
  });
  fx.Load("t");
  struct Case {
    const char* what;
    int width, height;
    glm::vec2 slide;  // what code moved the panel by
    glm::vec2 min, max;
  };
  const Case cases[] = {
      {"upright", 720, 1280, {0, 0}, {260, 590}, {460, 690}},
      {"turned: right edge, 10 px in, taller", 1280, 720, {0, 0}, {970, 260}, {1270, 460}},
      {"turned and slid down", 1280, 720, {0, -100}, {970, 160}, {1270, 360}},
      {"upright again and slid down", 720, 1280, {0, -100}, {260, 490}, {460, 590}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx.engine.input().SetScreen(c.width, c.height, 320.0f);
    panel->transform().SetLocalPosition({glm::vec2(360, 640) + c.slide, 0.0f});
    const auto r = panel->GetComponent<engine::RectTransform>()->Rect();
    EXPECT_NEAR(r.min.x, c.min.x, 0.01f);
    EXPECT_NEAR(r.min.y, c.min.y, 0.01f);
    EXPECT_NEAR(r.max.x, c.max.x, 0.01f);
    EXPECT_NEAR(r.max.y, c.max.y, 0.01f);
    EXPECT_NEAR(child->GetComponent<engine::RectTransform>()->Rect().Center().x, r.Center().x + 40.0f, 0.01f);
  }
}

}  // namespace
