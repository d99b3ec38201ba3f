// The headless runner driving a small room of its own: given a scene, when a script does
// this, then the frames, the input the behaviours saw, the store and the failures show that.
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Counts what it is told and what it sees of the input, one frame at a time.
class Contador : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Contador"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<Contador> table{
        {"Suma", &Contador::Suma}, {"Nombra", &Contador::Nombra}, {"Salir", &Contador::Salir},
        {"Queja", &Contador::Queja}};
    return &table;
  }
  const engine::FieldTableBase* Fields() const override {
    static const engine::FieldTable<Contador> table{
        {"cuenta", &Contador::cuenta},
        {"nombre", &Contador::nombre},
        {"velocidad", &Contador::velocidad},
        {"sitio", &Contador::sitio},
        {"mitad", std::function<std::string(const Contador&)>(
                      [](const Contador& c) { return engine::FieldText(c.velocidad / 2.0f); })}};
    return &table;
  }

  void Suma(int n) { cuenta += n; }
  void Nombra(const std::string& n) { nombre = n; }
  void Salir() { engine().Quit(); }
  void Queja(const std::string& what) { log().Error("queja: " + what); }

  void Update() override {
    const engine::Input& in = input();
    ++frames;
    if (in.PointerDown()) {
      downFrames.push_back(frames);
      lastDown = in.PointerPosition();
      log().Write("down at " + engine::ToText(lastDown));
    }
    if (in.PointerUp()) upFrames.push_back(frames);
    if (in.PointerHeld()) ++heldFrames;
    if (in.KeyDown(engine::Key::Escape)) ++escapes;
    if (in.KeyHeld(engine::Key::Escape)) ++escapeHeldFrames;
    if (in.ButtonDown("Saltar")) ++jumps;
    typed += in.TypedText();
    acceleration = in.Acceleration();
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = "cuenta " + std::to_string(cuenta);
  }

  int cuenta = 0;
  std::string nombre = "Pip";
  float velocidad = 1.5f;
  glm::vec3 sitio{1.0f, 2.0f, 3.0f};

  int frames = 0;
  std::vector<int> downFrames;
  std::vector<int> upFrames;
  glm::vec2 lastDown{-1.0f};
  int heldFrames = 0;
  int escapes = 0;
  int escapeHeldFrames = 0;
  int jumps = 0;
  std::string typed;
  glm::vec3 acceleration{0.0f};
};

struct RunnerFixture : testing_support::EngineFixture {
  Contador* contador = nullptr;

  RunnerFixture() {
    AddScene("sala", [this](Engine& e) {
      GameObject& camera = e.CreateObject("Camara");
      camera.SetTag("MainCamera");
      camera.AddComponent<engine::Camera>();
      camera.transform().SetPosition({0.0f, 0.0f, -10.0f});

      GameObject& holder = e.CreateObject("Contador");
      contador = &holder.AddComponent<Contador>();
      holder.AddComponent<engine::Text>();

      GameObject& button = e.CreateObject("Boton suma");
      auto& rect = button.AddComponent<engine::RectTransform>();
      rect.anchor = {0.0f, 0.0f};
      rect.size = {100.0f, 60.0f};
      button.transform().SetLocalPosition({200.0f, 300.0f, 0.0f});
      button.AddComponent<engine::Button>().onClick.push_back(engine::UiBinding::To(*contador, "Suma", 5));

      e.CreateObject("Bola.001").transform().SetPosition({0.0f, 0.0f, 0.0f});
      e.CreateObject("Lejos").transform().SetPosition({100.0f, 0.0f, 0.0f});
    });
    AddScene("otra", [](Engine& e) { e.CreateObject("Otro").AddComponent<Contador>().cuenta = 42; });
    Load("sala");
  }

  // Runs a script; returns what it reported (empty when it passed).
  std::string Play(std::string_view text) {
    std::ostringstream errors;
    passed = runner.RunScript(platform::ParseScript(text), "t.zs", errors);
    return errors.str();
  }

  platform::HeadlessRunner runner{engine, {kFrame, kStartUtc, {}, {}}};
  bool passed = false;
};

TEST(HeadlessRunner, InputCommandsRunOneFrameAndWaitsRunWholeFrames) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("frames 3\nwait 0.5\nwait 0"), "");
  EXPECT_EQ(fx.runner.FramesRun(), 33);
  EXPECT_EQ(fx.Play("tap 10 20\nkey Escape\nbutton Saltar\ntilt 0 -1 0.5\ntype Rex #1"), "");
  EXPECT_EQ(fx.runner.FramesRun(), 33 + 2 + 2 + 2 + 1 + 1);
  EXPECT_EQ(fx.contador->escapes, 1);
  EXPECT_EQ(fx.contador->escapeHeldFrames, 1) << "pressed for one frame, released on the next";
  EXPECT_EQ(fx.contador->jumps, 1);
  EXPECT_EQ(fx.contador->acceleration, glm::vec3(0.0f, -1.0f, 0.5f));
  EXPECT_EQ(fx.contador->typed, "Rex #1");
  EXPECT_TRUE(fx.passed);
}

TEST(HeadlessRunner, DownAndUpArePressAndReleaseFramesAndThePointerStaysHeldBetween) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("frames 1\ndown 100 200\nframes 2\nmove 150 250\nup\nframes 1"), "");
  const int pressFrame = 2;
  EXPECT_EQ(fx.contador->downFrames, std::vector<int>{pressFrame});
  EXPECT_EQ(fx.contador->upFrames, std::vector<int>{pressFrame + 4});
  EXPECT_EQ(fx.contador->heldFrames, 4) << "the press frame, two waits and the move";
  EXPECT_EQ(fx.contador->lastDown, glm::vec2(100.0f, 200.0f));
  EXPECT_EQ(fx.engine.input().PointerPosition(), glm::vec2(150.0f, 250.0f));

  EXPECT_NE(fx.Play("up").find("t.zs:1: up: the pointer is not down"), std::string::npos);
  EXPECT_NE(fx.Play("down 1 1\ndown 2 2").find("t.zs:2: down: the pointer is already down"), std::string::npos);
}

TEST(HeadlessRunner, TapObjectPressesAWidgetsCentreOrAnObjectsPointOnTheScreen) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("frames 1\ntap-object Boton suma"), "");
  EXPECT_EQ(fx.contador->cuenta, 5) << "the button's click fired";
  EXPECT_EQ(fx.contador->lastDown, glm::vec2(200.0f, 300.0f));

  EXPECT_EQ(fx.Play("down-object Bola.001\nup"), "");
  EXPECT_NEAR(fx.contador->lastDown.x, 360.0f, 1e-3f);
  EXPECT_NEAR(fx.contador->lastDown.y, 640.0f, 1e-3f);

  EXPECT_NE(fx.Play("tap-object Lejos").find("\"Lejos\" is off the screen"), std::string::npos);
  EXPECT_NE(fx.Play("tap-object Nadie").find("no active object named \"Nadie\""), std::string::npos);
}

TEST(HeadlessRunner, SendAndCallReachTheBehaviourAndFieldChecksReadIt) {
  RunnerFixture fx;
  const std::string errors = fx.Play(
      "send Contador Suma 3\n"
      "call Contador.Suma 4\n"
      "send Contador Nombra \"Sir Rex\"\n"
      "expect-field Contador.cuenta 7\n"
      "expect-field Contador.nombre Sir Rex\n"
      "expect-field Contador.velocidad 1.5000001\n"
      "expect-field Contador.sitio (1, 2, 3)\n"
      "expect-field Contador.mitad 0.75\n");
  EXPECT_EQ(errors, "");
  EXPECT_TRUE(fx.passed);
  EXPECT_EQ(fx.runner.FramesRun(), 0) << "calls and checks run no frame";
}

TEST(HeadlessRunner, FieldChecksFindObjectsWithDotsInTheirNamesAndClassesByName) {
  RunnerFixture fx;
  fx.engine.Find("Bola.001")->AddComponent<Contador>().cuenta = 9;
  EXPECT_EQ(fx.Play("expect-field Bola.001.cuenta 9\nload-scene otra\nexpect-field Contador.cuenta 42"), "")
      << "after the load no object is named Contador, so the class is found";
}

struct FailingCheck {
  const char* script;
  const char* report;  // part of what the run prints
  const char* errorLine = "";  // part of the error line the game logs on the way, if any
};

class FailingChecks : public testing::TestWithParam<FailingCheck> {};

TEST_P(FailingChecks, StopTheRunAndSayWhatWasExpectedAndFound) {
  RunnerFixture fx;
  const std::string errors = fx.Play(GetParam().script);
  EXPECT_FALSE(fx.passed);
  EXPECT_NE(errors.find(GetParam().report), std::string::npos) << "reported: " << errors;
  if (*GetParam().errorLine) fx.ExpectError(GetParam().errorLine);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FailingChecks,
    testing::Values(
        FailingCheck{"expect-scene otra", "t.zs:1: expect-scene: expected \"otra\", found \"sala\""},
        FailingCheck{"send Contador Suma 2\nexpect-field Contador.cuenta 3",
                     "t.zs:2: expect-field: expected Contador.cuenta = \"3\", found \"2\" (Contador on \"Contador\")"},
        FailingCheck{"expect-field Contador.sitio (1, 2, 4)", "found \"(1, 2, 3)\""},
        FailingCheck{"expect-field Contador.peso 1", "object \"Contador\" has no field \"peso\" (its fields: cuenta,"},
        FailingCheck{"expect-field Nadie.cuenta 1", "no object or live behaviour class named \"Nadie\""},
        FailingCheck{"send Nadie Suma 1", "send: no active object named \"Nadie\""},
        FailingCheck{"send Contador Vuela", "send: \"Contador\" did not take \"Vuela\"", "has no receiver"},
        FailingCheck{"send Contador Suma mucho", "send: \"Contador\" did not take \"Suma\"",
                     "cannot take the argument \"mucho\""},
        FailingCheck{"call Ninguno.Suma", "call: no live behaviour of class \"Ninguno\""},
        FailingCheck{"call Contador.Vuela", "call: Contador did not take \"Vuela\"", "has no message \"Vuela\""},
        FailingCheck{"expect-pref nombre Pip", "expected nombre = \"Pip\", found no such key"},
        FailingCheck{"set-pref monedas int 3\nexpect-pref monedas 3.0", "found \"3\" (int)"},
        FailingCheck{"set-pref monedas int 3\nexpect-no-pref monedas", "expected no key \"monedas\", found \"3\" (int)"},
        FailingCheck{"expect-text cuenta 0", "expected a drawn text containing \"cuenta 0\", found nothing (no frame"},
        FailingCheck{"frames 1\nexpect-no-text cuenta", "expected no drawn text containing \"cuenta\", found \"cuenta 0\""},
        FailingCheck{"expect-log nunca", "expected a log line containing \"nunca\""},
        FailingCheck{"load-scene cocina", "no scene named \"cocina\" in the scene order (sala, otra)"},
        FailingCheck{"key-up Escape", "the key Escape is not down"},
        FailingCheck{"frames 1\njump\nframes 1", "t.zs:2: unknown command \"jump\""}));

TEST(HeadlessRunner, AScriptWithABadLineRunsNothing) {
  RunnerFixture fx;
  const std::string errors = fx.Play("frames 5\nwait\nset-pref a int 1\ntap 1");
  EXPECT_NE(errors.find("t.zs:2: missing SECONDS"), std::string::npos) << errors;
  EXPECT_NE(errors.find("t.zs:4: missing Y"), std::string::npos) << errors;
  EXPECT_EQ(fx.runner.FramesRun(), 0);
  EXPECT_FALSE(fx.engine.prefs().HasKey("a"));
}

TEST(HeadlessRunner, LogChecksLookForwardInOrder) {
  RunnerFixture fx;
  fx.engine.log().Write("fed");
  fx.engine.log().Write("slept");
  fx.engine.log().Write("fed");
  EXPECT_EQ(fx.Play("expect-log fed\nexpect-log slept\nexpect-log fed"), "");
  const std::string errors = fx.Play("expect-log slept");
  EXPECT_NE(errors.find("after the line the last expect-log matched, found no new lines"), std::string::npos)
      << errors;
  EXPECT_EQ(fx.Play("tap 5 5\nexpect-log down at (5, 5)"), "") << "lines the frames write are seen too";
}

TEST(HeadlessRunner, AnErrorLineFailsTheRunUnlessAnExpectErrorTakesIt) {
  struct Case {
    const char* script;
    const char* report;  // empty: the run passes
  };
  const std::vector<Case> cases = {
      {"send Contador Queja uno\nexpect-error queja: uno\nframes 1", ""},
      // expect-log sees the line but does not take it; checks in between are fine.
      {"send Contador Queja uno\nexpect-log queja: uno\nexpect-field Contador.cuenta 0\nexpect-error uno\nframes 1",
       ""},
      {"send Contador Queja uno\nsend Contador Queja dos\nexpect-error dos\nexpect-error uno", ""},
      {"send Contador Queja uno\nframes 1",
       "t.zs:2: frames: the game logged an error line that no expect-error took before this command:\n"
       "  error: queja: uno"},
      {"send Contador Queja uno\nexpect-log uno",
       "t.zs:2: the game logged an error line that no expect-error took by the end of the script:\n"
       "  error: queja: uno"},
      {"send Contador Queja uno\nexpect-error queja\nexpect-error queja",
       "t.zs:3: expect-error: expected an error line containing \"queja\", found none that no earlier "
       "expect-error took"},
      {"send Contador Queja uno\nexpect-error dos", "found only:\n  error: queja: uno"},
      {"frames 1\nexpect-error queja", "expected an error line containing \"queja\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunnerFixture fx;
    const std::string errors = fx.Play(c.script);
    if (*c.report) {
      EXPECT_FALSE(fx.passed);
      EXPECT_NE(errors.find(c.report), std::string::npos) << "reported: " << errors;
    } else {
      EXPECT_TRUE(fx.passed) << errors;
    }
    while (!fx.UnexpectedErrors().empty()) fx.ExpectError("queja");
  }
}

TEST(HeadlessRunner, AnErrorLoggedBeforeTheScriptStartsMustBeExpectedToo) {
  RunnerFixture fx;
  fx.engine.log().Error("store: the saved game was damaged");
  EXPECT_NE(fx.Play("frames 1").find("t.zs:1: frames: the game logged an error line"), std::string::npos);
  fx.engine.log().Error("store: the saved game was damaged");
  EXPECT_EQ(fx.Play("expect-error was damaged\nframes 1"), "");
  fx.ExpectError("damaged");
  fx.ExpectError("damaged");
}

TEST(HeadlessRunner, PrefCommandsEditTheStoreAndSaveWritesIt) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("set-pref monedas int 12\n"
                    "set-pref hambre float 0.1\n"
                    "set-pref nombre string Pip #1\n"
                    "set-pref viejo int 1\n"
                    "delete-pref viejo\n"
                    "expect-pref monedas 12\n"
                    "expect-pref hambre 0.1000000001\n"
                    "expect-pref nombre Pip #1\n"
                    "expect-no-pref viejo\n"
                    "save"),
            "");
  EXPECT_EQ(fx.backend.Stored().at("monedas"), engine::PrefValue(std::int32_t{12}));
  EXPECT_EQ(fx.backend.Stored().at("nombre"), engine::PrefValue(std::string("Pip #1")));
  EXPECT_FALSE(fx.backend.Stored().contains("viejo"));

  fx.backend.SetFailSaves(true);
  EXPECT_NE(fx.Play("set-pref monedas int 13\nsave").find("save: the store could not be saved"), std::string::npos);
}

TEST(HeadlessRunner, LoadSceneAppliesAtTheEndOfItsFrame) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("load-scene otra\nexpect-scene otra\nframes 1\nexpect-field Otro.cuenta 42"), "");
  EXPECT_EQ(fx.runner.FramesRun(), 2);
}

TEST(HeadlessRunner, TheClockMovesWithTheFramesOnly) {
  RunnerFixture fx;
  fx.engine.SetClockOffset(86400.0);
  EXPECT_DOUBLE_EQ(fx.engine.NowUtc(), RunnerFixture::kStartUtc + 86400.0);
  fx.Play("wait 10");
  EXPECT_NEAR(fx.engine.NowUtc(), RunnerFixture::kStartUtc + 86400.0 + 10.0, 1e-4);
}

TEST(HeadlessRunner, WhenTheGameQuitsTheRestOfTheScriptCannotRun) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("frames 2\nsend Contador Salir"), "") << "quitting on the last line is a clean end";
  EXPECT_TRUE(fx.passed);

  RunnerFixture other;
  const std::string errors = other.Play("frames 1\nsend Contador Salir\nexpect-scene sala");
  EXPECT_FALSE(other.passed);
  EXPECT_NE(errors.find("t.zs:3: the game quit after frame 1, so \"expect-scene\" and the rest"),
            std::string::npos)
      << errors;
}

TEST(HeadlessRunner, QuitEndsTheScriptAndScreenshotsAreLogged) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("screenshot a.png\nexpect-log screenshot: no renderer in this run\nquit\nexpect-scene nunca"), "");
  EXPECT_TRUE(fx.passed);
}

TEST(HeadlessRunner, ObjectsListsTheActiveNamedObjectsWithTheirBehaviours) {
  RunnerFixture fx;
  EXPECT_EQ(fx.Play("frames 1\nobjects\nexpect-log objects in\nexpect-log   Contador ("), "");
  EXPECT_TRUE(fx.passed);
}

// A turn swaps the screen's sides and takes the notch round with the phone's top: to the
// left on its side, back on top when upright again; a widget anchored to the corner follows.
TEST(HeadlessRunner, TurnPutsThePhoneOnItsSideAndBackWithItsNotch) {
  RunnerFixture fx;
  fx.engine.input().SetScreen(1080, 2340, 400.0f);
  fx.engine.input().FakeSafeInsets(engine::SafeInsets{0.0f, 90.0f, 0.0f, 40.0f});
  struct Step {
    int width, height;
    engine::SafeInsets safe;
  };
  const Step steps[] = {{2340, 1080, {90.0f, 0.0f, 40.0f, 0.0f}}, {1080, 2340, {0.0f, 90.0f, 0.0f, 40.0f}}};
  for (const Step& step : steps) {
    ASSERT_EQ(fx.Play("turn"), "");
    const engine::Input& in = fx.engine.input();
    EXPECT_EQ(in.ScreenWidth(), step.width);
    EXPECT_EQ(in.ScreenHeight(), step.height);
    EXPECT_EQ(in.Dpi(), 400.0f);
    EXPECT_EQ(in.Safe().left, step.safe.left);
    EXPECT_EQ(in.Safe().top, step.safe.top);
    EXPECT_EQ(in.Safe().right, step.safe.right);
    EXPECT_EQ(in.Safe().bottom, step.safe.bottom);
    const auto rect = fx.engine.Find("Boton suma")->GetComponent<engine::RectTransform>()->Rect();
    EXPECT_GE(rect.min.x, step.safe.left) << "laid out clear of the notch";
    EXPECT_GE(rect.min.y, step.safe.bottom);
  }
}

TEST(HeadlessRunner, CommandsFromAStreamRunAsTheyCome) {
  RunnerFixture fx;
  std::istringstream in("# typed by hand\nsend Contador Suma 2\nframes 1\nexpect-text cuenta 2\nbogus\nframes 1\n");
  std::ostringstream errors;
  EXPECT_FALSE(fx.runner.RunStream(in, "stdin", errors));
  EXPECT_EQ(errors.str(), "stdin:5: unknown command \"bogus\"\n");
  EXPECT_EQ(fx.runner.FramesRun(), 1);
}

}  // namespace
