// Game code that throws: whichever hook, message or timed sequence lets an exception out,
// the frame goes on, one error line names the class, the object and the exception, that
// behaviour is switched off, and the game asks to quit with a fault for the platform to
// save the store and fail the run.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Sequence;

// Makes a behaviour throw at a chosen point and checks how the engine contains it. A test's scene
// builder creates a Lanzador and sets its where; each hook passes its own value to Maybe, which
// throws on a match, while the sequence cases throw from coroutines begun in Start and the message
// case from Rompe. Testigo sits in the same scene, counts its updates as proof that the frame went
// on, and sends the message when asked. After stepping, the tests read the log, Fault(), the quit
// request and the enabled flags.
enum class Where { Awake, Start, Update, FixedUpdate, OnGui, SequenceAtStart, SequenceAfterWait, EndOfFrame, Message };

class Lanzador : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Lanzador"; }
  const engine::MessageTableBase* Messages() const override {
    // One table for all instances, built on the first call. Being static, it outlives the call, so
    // returning its address is valid.
    static const engine::MessageTable<Lanzador> table{{"Rompe", &Lanzador::Rompe}};
    return &table;
  }

  Where where = Where::Update;
  int updates = 0;

  void Rompe() { throw std::runtime_error("boom"); }
  void Awake() override { Maybe(Where::Awake); }
  void Start() override {
    Maybe(Where::Start);
    if (where == Where::SequenceAtStart) StartSequence(Throws(0.0));
    if (where == Where::SequenceAfterWait) StartSequence(Throws(0.5));
    if (where == Where::EndOfFrame) StartSequence(ThrowsAtEndOfFrame());
  }
  void Update() override {
    ++updates;
    Maybe(Where::Update);
  }
  void FixedUpdate() override { Maybe(Where::FixedUpdate); }
  void OnGUI() override { Maybe(Where::OnGui); }

 private:
  void Maybe(Where w) const {
    if (where == w) throw std::runtime_error("boom");
  }
  Sequence Throws(double after) {
    // Zero skips the wait, so the throw comes on the first run of the body. The co_await being in
    // the body at all is what makes this a coroutine.
    if (after > 0.0) co_await engine::WaitSeconds(after);
    throw std::runtime_error("boom");
  }
  Sequence ThrowsAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    // A different exception type from the other throws; the two share std::exception, which
    // supplies the text that gets logged.
    throw std::logic_error("boom");
  }
};

// Keeps counting, to show the rest of the game still ran that frame.
class Testigo : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Testigo"; }
  void Update() override {
    ++updates;
    // The count has just been raised, so 1 means the first update and the message goes out once.
    if (sendsRompe && updates == 1) engine().SendMessage("Lanzador", "Rompe");
  }
  bool sendsRompe = false;
  int updates = 0;
};

TEST(Faults, AnExceptionFromAnyHookIsLoggedSwitchesItsBehaviourOffAndStopsTheGame) {
  struct Case {
    Where where;
    const char* what;  // how the line names where it came from
    double seconds;    // how long to run
  };
  // A tenth of a second is about six frames, enough for the hooks; the sequence that first waits
  // 0.5 s gets a full second.
  const std::vector<Case> cases = {
      {Where::Awake, "Awake", 0.1},
      {Where::Start, "Start", 0.1},
      {Where::Update, "Update", 0.1},
      {Where::FixedUpdate, "FixedUpdate", 0.1},
      {Where::OnGui, "OnGUI", 0.1},
      {Where::SequenceAtStart, "Start", 0.1},  // thrown before its first wait: inside Start
      {Where::SequenceAfterWait, "a timed sequence", 1.0},
      {Where::EndOfFrame, "a timed sequence", 0.1},
      {Where::Message, "message \"Rompe\"", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::EngineFixture fx;
    Lanzador* lanzador = nullptr;
    Testigo* testigo = nullptr;
    fx.AddScene("sala", [&](Engine& e) {
      lanzador = &e.CreateObject("Lanzador").AddComponent<Lanzador>();
      // Setting this after AddComponent is early enough even for the Awake case, because Awake
      // waits for the first step.
      lanzador->where = c.where;
      testigo = &e.CreateObject("Testigo").AddComponent<Testigo>();
      testigo->sendsRompe = c.where == Where::Message;
    });
    fx.Load("sala");
    EXPECT_NO_THROW(fx.StepSeconds(c.seconds));
    fx.ExpectError(std::string(c.what) + " of Lanzador on \"Lanzador\" threw: boom; the game saves and stops");
    // The same text as the log line, without its ending about saving and stopping.
    EXPECT_EQ(fx.engine.Fault(), std::string(c.what) + " of Lanzador on \"Lanzador\" threw: boom");
    EXPECT_TRUE(fx.engine.QuitRequested());
    EXPECT_FALSE(lanzador->Enabled());
    // When the message throws, Testigo is the sender, so this also shows the receiver's exception
    // did not undo its update.
    EXPECT_GE(testigo->updates, 1) << "the other behaviours still ran";
  }
}

TEST(Faults, AThrowingSequenceLeavesItsOwnersOtherSequencesWhole) {
  class Dos : public engine::Behaviour {
   public:
    std::string_view ClassName() const override { return "Dos"; }
    void Start() override {
      // The thrower is started first, so it is dropped while the other sequence still stands
      // behind it.
      StartSequence(Breaks());
      StartSequence(Counts());
    }
    int ticks = 0;

   private:
    Sequence Breaks() {
      co_await engine::NextFrame();
      throw std::runtime_error("roto");
    }
    Sequence Counts() {
      for (;;) {
        co_await engine::NextFrame();
        ++ticks;
      }
    }
  };
  testing_support::EngineFixture fx;
  Dos* dos = nullptr;
  fx.AddScene("sala", [&](Engine& e) { dos = &e.CreateObject("Dos").AddComponent<Dos>(); });
  fx.Load("sala");
  // The first frame runs Start, the throw follows after the wait for the next one, and a further
  // frame runs with the fault already set.
  fx.Step(3);
  fx.ExpectError("a timed sequence of Dos on \"Dos\" threw: roto");
  EXPECT_EQ(dos->Sequences().Count(), 1u) << "the thrower is gone, the other one waits";
  // The fault switched the behaviour off, so it is turned on by hand to watch the surviving
  // sequence carry on.
  dos->SetEnabled(true);
  fx.Step(2);
  EXPECT_GE(dos->ticks, 2);
}

TEST(Faults, TheFirstFaultIsTheOneKept) {
  testing_support::EngineFixture fx;
  fx.AddScene("sala", [](Engine& e) {
    e.CreateObject("Uno").AddComponent<Lanzador>().where = Where::Update;
    // OnGUI comes later in the frame than Update, so this is the second fault. That it is logged
    // at all shows the frame went on after the first.
    e.CreateObject("Dos").AddComponent<Lanzador>().where = Where::OnGui;
  });
  fx.Load("sala");
  fx.Step();
  fx.ExpectError("Update of Lanzador on \"Uno\" threw");
  fx.ExpectError("OnGUI of Lanzador on \"Dos\" threw");
  EXPECT_EQ(fx.engine.Fault(), "Update of Lanzador on \"Uno\" threw: boom");
}

}  // namespace
