// One frame's order: starts, updates, spawns, destroys and scene loads at the frame's end,
// and finding objects by name, tag and behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Built before the engine so the last OnDestroy hooks still have somewhere to write.
struct Journal {
  // Entries read "frame label.hook", such as "3 A.Update". Frame and Count both search for that
  // shape, so Note has to keep writing it.
  std::vector<std::string> lines;
  std::vector<std::string> Frame(long frame) const {
    std::vector<std::string> out;
    // The trailing space stops frame 1 from also matching entries of frame 12.
    const std::string prefix = std::to_string(frame) + " ";
    for (const std::string& l : lines) {
      // Searching backwards from position 0 can match only at the start. The prefix is then cut
      // off, so "2 A.Update" comes back as "A.Update".
      if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    }
    return out;
  }
  long Count(const std::string& entry) const {
    long n = 0;
    // The space in front ties the match to a whole label: asking for "o9.OnDestroy" does not count
    // "foo9.OnDestroy". The comparison adds 1 or 0 per line.
    for (const std::string& l : lines) n += l.size() > entry.size() && l.ends_with(" " + entry);
    return n;
  }
};

class Diario : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Diario"; }
  // Not owned. It must be set before the first step, since Note writes through it from Awake on,
  // and must last until the final OnDestroy.
  Journal* journal = nullptr;
  std::string label;  // defaults to the object's name
  // The callbacks run after their hook has written its own line, so whatever they set off appears
  // later in the journal.
  std::function<void(Diario&)> onUpdate;
  std::function<void(Diario&)> onAwake;
  std::function<void(Diario&)> onDestroy;

  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void Note(const std::string& what) const {
    // The frame number is read as the line is written, so work done at a frame's end still counts
    // under that frame.
    journal->lines.push_back(std::to_string(engine().time().FrameCount()) + " " +
                             (label.empty() ? gameObject().Name() : label) + "." + what);
  }
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// journal is still there while the engine shuts down.
struct Fixture : Journal, testing_support::EngineFixture {
  Diario& Add(GameObject& o, std::string label = {}) {
    // The journal and label are filled in after the component is added, which works because Awake
    // waits for the next step.
    Diario& d = o.AddComponent<Diario>();
    d.journal = this;
    d.label = std::move(label);
    return d;
  }
  Diario& Make(const char* name, GameObject* parent = nullptr) { return Add(engine.CreateObject(name, parent)); }
};

using Lines = std::vector<std::string>;

TEST(FrameOrder, StartsRunBeforeTheFirstUpdateAndUpdatesFollowCreationOrder) {
  Fixture fx;
  fx.Make("A");
  fx.Make("B");
  GameObject& c = fx.engine.CreateObject("C");
  fx.Add(c, "C1");
  fx.Add(c, "C2");
  fx.Step(2);
  // The hooks run in phases: all Awakes, then all Starts, then all Updates, rather than object by
  // object. Two behaviours on one object keep the order they were added in.
  EXPECT_EQ(fx.Frame(1), (Lines{"A.Awake", "B.Awake", "C1.Awake", "C2.Awake", "A.Start", "B.Start", "C1.Start",
                                "C2.Start", "A.Update", "B.Update", "C1.Update", "C2.Update"}));
  EXPECT_EQ(fx.Frame(2), (Lines{"A.Update", "B.Update", "C1.Update", "C2.Update"}));
}

TEST(FrameOrder, ObjectsCreatedDuringUpdateStartNextFrame) {
  Fixture fx;
  Diario& a = fx.Make("A");
  fx.Make("B");
  a.onUpdate = [&fx](Diario& self) {
    // Creates an object while the updates are being run, so the new one must not be picked up by
    // the same round.
    if (self.engine().time().FrameCount() == 1) fx.Make("D");
  };
  fx.Step(2);
  EXPECT_EQ(fx.Frame(1), (Lines{"A.Awake", "B.Awake", "A.Start", "B.Start", "A.Update", "B.Update"}));
  // D wakes and starts ahead of the older objects' updates, but its own Update comes last, by
  // creation order.
  EXPECT_EQ(fx.Frame(2), (Lines{"D.Awake", "D.Start", "A.Update", "B.Update", "D.Update"}));
}

TEST(FrameOrder, DisabledOrInactiveBehavioursWaitToStartUntilSwitchedOn) {
  Fixture fx;
  Diario& off = fx.Make("off");
  off.SetEnabled(false);
  Diario& asleep = fx.Make("asleep");
  asleep.gameObject().SetActive(false);
  fx.Step(2);
  // Not even Awake has run in these two frames.
  EXPECT_TRUE(fx.lines.empty());
  off.SetEnabled(true);
  asleep.gameObject().SetActive(true);
  fx.Step();
  EXPECT_EQ(fx.Frame(3), (Lines{"off.Awake", "asleep.Awake", "off.Start", "asleep.Start", "off.Update",
                                "asleep.Update"}));
}

TEST(FrameOrder, AwakeRunsOnceEvenWhenAnotherAwakeSwitchesTheObjectOff) {
  Fixture fx;
  Diario& early = fx.Make("early");
  Diario& late = fx.Make("late");
  // By now early has had its Awake, but no Start has run yet, so it is switched off between the
  // two.
  late.onAwake = [&early](Diario&) { early.gameObject().SetActive(false); };
  fx.Step();
  early.gameObject().SetActive(true);
  fx.Step(2);
  EXPECT_EQ(fx.Count("early.Awake"), 1);
  EXPECT_EQ(fx.Count("early.Start"), 1);
  // Back on, it continues with Start and does not wake a second time.
  EXPECT_EQ(fx.Frame(2), (Lines{"early.Start", "early.Update", "late.Update"}));
}

TEST(FrameOrder, ADestroyTakesEffectAtTheEndOfTheFrameWithTheObjectsChildren) {
  Fixture fx;
  Diario& a = fx.Make("A");
  Diario& b = fx.Make("B");
  fx.Make("BC", &b.gameObject());
  fx.Make("C");
  a.onUpdate = [&b](Diario& self) {
    // Asked for by A, which updates before B, so the request is made with part of the frame still
    // to run.
    if (self.engine().time().FrameCount() == 2) self.engine().Destroy(b.gameObject());
  };
  fx.Step(3);
  const Lines frame2 = fx.Frame(2);
  // Guards the end() - 3 below, which needs at least three entries.
  ASSERT_GE(frame2.size(), 3u);
  // The whole frame's updates come first; then the object and its child go.
  EXPECT_EQ(Lines(frame2.end() - 3, frame2.end()), (Lines{"C.Update", "B.OnDestroy", "BC.OnDestroy"}));
  EXPECT_EQ(fx.Frame(3), (Lines{"A.Update", "C.Update"}));
  for (const char* name : {"B", "BC"}) {
    EXPECT_EQ(fx.engine.Find(name), nullptr) << name;
    // The search that includes inactive objects fails too, so they are gone and not just hidden.
    EXPECT_EQ(fx.engine.FindIncludingInactive(name), nullptr) << name;
  }
  EXPECT_EQ(fx.engine.Objects().size(), 2u);
}

TEST(FrameOrder, DestroyingAChildLeavesTheParent) {
  Fixture fx;
  Diario& parent = fx.Make("parent");
  Diario& child = fx.Make("child", &parent.gameObject());
  fx.Step();
  fx.engine.Destroy(child.gameObject());
  fx.Step();
  ASSERT_NE(fx.engine.Find("parent"), nullptr);
  // The parent must drop its link as well, or it would keep pointing at a destroyed transform.
  EXPECT_TRUE(parent.transform().Children().empty());
  EXPECT_EQ(fx.engine.Find("child"), nullptr);
  EXPECT_EQ(fx.Count("parent.OnDestroy"), 0);
}

TEST(FrameOrder, AnObjectDestroyedFromAnotherObjectsOnDestroyGoesInTheSameFrame) {
  Fixture fx;
  Diario& bowl = fx.Make("bowl");
  Diario& food = fx.Make("food");
  Diario& crumbs = fx.Make("crumbs");
  // Builds a chain: bowl's hook asks for food, and food's hook asks for crumbs. The end of the
  // frame has to keep going until no request is left; a single pass over the first list would
  // leave some for frame 3.
  bowl.onDestroy = [&food](Diario& self) { self.engine().Destroy(food.gameObject()); };
  food.onDestroy = [&crumbs](Diario& self) { self.engine().Destroy(crumbs.gameObject()); };
  fx.Step();
  fx.engine.Destroy(bowl.gameObject());
  fx.Step();
  // There is no bowl.Update: its destruction was asked for before the frame began, so it only gets
  // its OnDestroy.
  EXPECT_EQ(fx.Frame(2), (Lines{"food.Update", "crumbs.Update", "bowl.OnDestroy", "food.OnDestroy", "crumbs.OnDestroy"}));
  EXPECT_TRUE(fx.engine.Objects().empty());
  fx.Step(2);
  EXPECT_TRUE(fx.Frame(3).empty());
}

struct TwoScenes : Fixture {
  // Counts runs of the builder, to show that one load builds the scene once.
  int jardinBuilt = 0;
  TwoScenes() {
    // Z is created after the kept pair, so the objects to remove lie on both sides of the ones
    // that stay. KC is never marked itself; it stays through its parent.
    AddScene("Casa", [this](Engine& e) {
      Make("A");
      GameObject& keeper = e.CreateObject("K");
      keeper.KeepAcrossLoads();
      Add(keeper);
      Make("KC", &keeper);
      Make("Z");
    });
    AddScene("Jardin", [this](Engine&) {
      ++jardinBuilt;
      Make("J");
    });
    // The first scene is in place when this constructor returns, so tests can look objects up
    // before stepping. A load asked for through the engine's LoadScene waits for the end of a
    // frame.
    Load("Casa");
  }
};

TEST(FrameOrder, ASceneLoadAskedForInUpdateAppliesAtTheEndOfTheFrame) {
  TwoScenes fx;
  Diario* a = fx.engine.Find("A")->GetComponent<Diario>();
  a->onUpdate = [](Diario& self) {
    if (self.engine().time().FrameCount() == 3) self.engine().LoadScene("Jardin");
  };
  fx.Step(2);
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 2 * fx.kFrame, 1e-6);
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Jardin");
  EXPECT_EQ(fx.jardinBuilt, 1);
  // The new scene starts in the frame it was built, before it is first drawn.
  EXPECT_EQ(fx.Frame(3), (Lines{"A.Update", "K.Update", "KC.Update", "Z.Update", "A.OnDestroy", "Z.OnDestroy",
                                "J.Awake", "J.Start"}));
  EXPECT_EQ(fx.engine.Find("A"), nullptr);
  EXPECT_EQ(fx.engine.Find("Z"), nullptr);
  GameObject* keeper = fx.engine.Find("K");
  ASSERT_NE(keeper, nullptr);
  ASSERT_NE(fx.engine.Find("KC"), nullptr);
  EXPECT_EQ(fx.engine.Find("KC")->transform().Parent(), &keeper->transform());
  ASSERT_NE(fx.engine.Find("J"), nullptr);
  // The load sets this clock back to zero, although the frame count runs on.
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 0.0, 1e-6);

  fx.Step();
  // Survivors keep their place ahead of the new scene's objects.
  EXPECT_EQ(fx.Frame(4), (Lines{"K.Update", "KC.Update", "J.Update"}));
  // With the step above this makes 30 frames, half a second since the load.
  fx.Step(29);
  EXPECT_NEAR(fx.engine.time().TimeSinceSceneLoad(), 0.5, 1e-5);
}

TEST(FrameOrder, ScenesLoadByIndexAndUnknownOnesAreLoggedAndIgnored) {
  TwoScenes fx;
  fx.Step();
  fx.engine.LoadScene("Desvan");
  // The braces give the argument the index type, so this calls the overload that takes a position
  // in the scene order.
  fx.engine.LoadScene(std::size_t{7});
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Casa");
  EXPECT_EQ(fx.engine.CurrentSceneIndex(), 0u);
  EXPECT_NE(fx.engine.Find("A"), nullptr);
  EXPECT_EQ(fx.Count("A.OnDestroy"), 0);
  ASSERT_EQ(fx.engine.log().Lines().size(), 2u);
  EXPECT_TRUE(fx.engine.log().Contains("Desvan"));
  EXPECT_TRUE(fx.engine.log().Contains("7"));
  fx.ExpectError("scene \"Desvan\" is not in the scene order");
  fx.ExpectError("scene index 7 is not in the scene order");

  // Positions follow the order of AddScene, so 1 is the second scene added.
  fx.engine.LoadScene(std::size_t{1});
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Jardin");
  EXPECT_EQ(fx.engine.CurrentSceneIndex(), 1u);
}

TEST(FrameOrder, FindLooksUpActiveObjectsByNameTagAndBehaviour) {
  Fixture fx;
  GameObject& hiddenBixo = fx.Make("Bixo").gameObject();
  // The hidden namesake is created first, so Find has to pass over it, while the search that
  // includes inactive objects returns it.
  hiddenBixo.SetActive(false);
  GameObject& bixo = fx.Make("Bixo").gameObject();
  bixo.SetTag("Player");
  GameObject& room = fx.engine.CreateObject("Sala");
  GameObject& lamp = fx.Make("Lampara", &room).gameObject();
  lamp.SetTag("Luz");
  GameObject& camera = fx.engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  engine::Camera& lens = camera.AddComponent<engine::Camera>();

  EXPECT_EQ(fx.engine.Find("Bixo"), &bixo);
  EXPECT_EQ(fx.engine.FindIncludingInactive("Bixo"), &hiddenBixo);
  // Names are matched with upper and lower case kept apart.
  EXPECT_EQ(fx.engine.Find("bixo"), nullptr);
  EXPECT_EQ(fx.engine.FindWithTag("Player"), &bixo);
  EXPECT_EQ(fx.engine.FindWithTag("Luz"), &lamp);
  EXPECT_EQ(fx.engine.MainCamera(), &lens);
  // Three exist, but the one on the hidden Bixo does not count.
  EXPECT_EQ(fx.engine.FindAll<Diario>().size(), 2u);
  // Matches the text from ClassName and returns the first active one in creation order.
  EXPECT_EQ(fx.engine.FindBehaviour("Diario"), bixo.GetComponent<Diario>());

  // An inactive parent hides its children from every search.
  room.SetActive(false);
  EXPECT_EQ(fx.engine.Find("Lampara"), nullptr);
  EXPECT_EQ(fx.engine.FindWithTag("Luz"), nullptr);
  EXPECT_EQ(fx.engine.FindAll<Diario>(), (std::vector<Diario*>{bixo.GetComponent<Diario>()}));
  EXPECT_EQ(fx.engine.FindIncludingInactive("Lampara"), &lamp);

  // The other two are already hidden by their objects, so with this one disabled none is left to
  // find.
  bixo.GetComponent<Diario>()->SetEnabled(false);
  EXPECT_EQ(fx.engine.FindBehaviour("Diario"), nullptr);
  lens.SetEnabled(false);
  EXPECT_EQ(fx.engine.MainCamera(), nullptr);
}

TEST(FrameOrder, ObjectsMadeByTheEngineDestructorsHooksDoNotBreakShutdown) {
  // Declared outside the block so it outlives the fixture, whose destructor runs at the closing
  // brace and still writes to it.
  Journal keep;
  {
    auto fx = std::make_unique<testing_support::EngineFixture>();
    // The hooks add forty objects during shutdown, enough to make a growing container move its
    // storage while it is being walked.
    for (int i = 0; i < 40; ++i) {
      Diario& d = fx->engine.CreateObject("o" + std::to_string(i)).AddComponent<Diario>();
      d.journal = &keep;
      d.onDestroy = [](Diario& self) { self.engine().CreateObject("late"); };
    }
    fx->Step();
  }
  // The last object's hook ran exactly once, so the shutdown got through the whole list.
  EXPECT_EQ(keep.Count("o39.OnDestroy"), 1);
}

}  // namespace
