// Timed sequences: game-time and real-time waits, end of frame, predicates, and how a
// sequence dies with its object or its scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Sequence;

// Marks when a sequence's frame goes away, finished or not.
struct Guard {
  bool* released = nullptr;
  // A Guard is a local of the coroutine, so this runs when the body ends and also when a suspended
  // frame is destroyed. That makes it possible to tell a dropped sequence from one that is still
  // waiting.
  ~Guard() {
    if (released) *released = true;
  }
};

// What the sequences write to; built before the engine so it outlives every sequence.
struct Journal {
  std::vector<std::string> lines;
  bool done = false;
  bool released = false;
  // A second pair of flags, for the test that runs one sequence on a scene object and another on a
  // kept object at the same time.
  bool keptDone = false;
  bool keptReleased = false;
};

// Logs each engine callback it gets and supplies the sequences under test. The journal pointer
// must be set before the first callback or sequence runs, because Note uses it without a check.
class Cuidador : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Cuidador"; }
  Journal* journal = nullptr;
  std::function<void(Cuidador&)> onUpdate;

  // Lines read "frame object.event", for example "2 first.Update", so one comparison covers the
  // frame, the object and the order.
  void Note(const std::string& what) const {
    journal->lines.push_back(std::to_string(time().FrameCount()) + " " + gameObject().Name() + "." + what);
  }
  void Update() override {
    Note("Update");
    // The hook runs after the Update line is logged, so anything a sequence writes when started
    // from it comes later in the journal.
    if (onUpdate) onUpdate(*this);
  }
  void OnGUI() override { Note("OnGUI"); }
  void OnPostRender() override { Note("OnPostRender"); }

  enum class Clock { Game, Real };
  // Takes pointers, not references to locals: they are copied into the coroutine frame and must
  // stay valid until that frame is gone. If the wait completes, both flags get set; if the
  // sequence is dropped while waiting, only released does.
  Sequence AfterSeconds(Clock clock, double seconds, bool* done, bool* released) {
    Guard guard{released};
    if (clock == Clock::Game) {
      co_await engine::WaitSeconds(seconds);
    } else {
      co_await engine::WaitRealSeconds(seconds);
    }
    *done = true;
  }
  Sequence AtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    Note("end of frame");
  }
  Sequence OnNextFrame() {
    co_await engine::NextFrame();
    Note("next frame");
  }
  Sequence Until(const bool* open, int* checks) {
    co_await engine::WaitUntil([open, checks] {
      // Counts the calls, so a test can see how often the engine polls the condition as well as
      // when it resumes.
      ++*checks;
      return *open;
    });
    Note("opened");
  }
  Sequence DestroySelfThenWait() {
    Guard guard{&journal->released};
    co_await engine::NextFrame();
    // The body carries on after this call up to the next co_await. It is then never resumed, so
    // done stays false while the guard still reports the frame's release.
    engine().Destroy(gameObject());
    co_await engine::NextFrame();
    journal->done = true;
  }
  Sequence Outer() {
    Note("outer start");
    co_await engine::NextFrame();
    // Inner runs up to its own first wait before this call returns, which is why "inner start" is
    // logged ahead of the next note.
    StartSequence(Inner());
    Note("outer after starting inner");
    co_await engine::WaitSeconds(0.1);
    Note("outer end");
  }
  Sequence Inner() {
    Note("inner start");
    co_await engine::NextFrame();
    Note("inner end");
  }
  Sequence NoWait() {
    Note("ran at once");
    // The co_return is what makes this function a coroutine, as it has no co_await.
    co_return;
  }
};

// The order of the bases matters. Journal is built first and destroyed last, so sequences torn
// down together with the engine can still write their released flags into it.
struct Fixture : Journal, testing_support::EngineFixture {
  Cuidador& Add(const char* name) {
    Cuidador& c = engine.CreateObject(name).AddComponent<Cuidador>();
    c.journal = this;
    return c;
  }
  // Frames until `flag` is set, or -1 if it is still unset after `limit` frames.
  int FramesUntil(const bool& flag, int limit = 600) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (flag) return frames;
    }
    return -1;
  }
};

struct WaitCase {
  Cuidador::Clock clock;
  double seconds;
  float timeScale;
  int frames;
};

TEST(Sequence, WaitsCountGameTimeOrRealTimeAsAsked) {
  using Clock = Cuidador::Clock;
  // A frame is 1/60 s of real time, so a game-time wait takes seconds * 60 / scale frames: 1.0 s
  // at half speed is 120, and 0.5 s at double speed is 15. Real-time waits ignore the scale, so
  // 1.0 s takes 60 frames even when paused.
  const std::vector<WaitCase> cases = {
      {Clock::Game, 1.0, 1.0f, 60},  {Clock::Game, 1.0, 0.5f, 120}, {Clock::Game, 0.5, 2.0f, 15},
      {Clock::Game, 1.0, 0.0f, -1},  // a paused game never gets there
      {Clock::Real, 1.0, 1.0f, 60},  {Clock::Real, 1.0, 0.5f, 60},  {Clock::Real, 1.0, 0.0f, 60},
      {Clock::Real, 0.5, 2.0f, 30},
  };
  for (const WaitCase& c : cases) {
    Fixture fx;
    Cuidador& pet = fx.Add("pet");
    fx.engine.time().SetTimeScale(c.timeScale);
    pet.StartSequence(pet.AfterSeconds(c.clock, c.seconds, &fx.done, &fx.released));
    SCOPED_TRACE(std::to_string(c.seconds) + (c.clock == Clock::Game ? " game s" : " real s") + " at scale " +
                 std::to_string(c.timeScale));
    // The limit of 300 is well above the longest expected wait of 120 frames, so -1 means that the
    // wait is not progressing.
    EXPECT_EQ(fx.FramesUntil(fx.done, 300), c.frames);
    EXPECT_EQ(fx.released, c.frames > 0);
    // A finished sequence leaves the list; the one in the paused game is still held there,
    // suspended.
    EXPECT_EQ(pet.Sequences().Count(), c.frames > 0 ? 0u : 1u);
  }
}

TEST(Sequence, EndOfFrameWaitsResumeAfterTheFramesUpdatesAndDrawing) {
  Fixture fx;
  Cuidador& first = fx.Add("first");
  fx.Add("second");
  first.onUpdate = [](Cuidador& self) {
    if (self.engine().time().FrameCount() == 2) self.StartSequence(self.AtEndOfFrame());
  };
  fx.Step(3);
  // Two objects log three callbacks each, six lines a frame. Frame 1 fills indices 0 to 5, and
  // frame 2 takes the seven from 6 to 12 because the sequence adds one.
  const std::vector<std::string> frame2(fx.lines.begin() + 6, fx.lines.begin() + 13);
  EXPECT_EQ(frame2, (std::vector<std::string>{"2 first.Update", "2 second.Update", "2 first.OnGUI", "2 second.OnGUI",
                                              "2 first.OnPostRender", "2 second.OnPostRender",
                                              "2 first.end of frame"}));
}

TEST(Sequence, NextFrameResumesInTheFollowingFrameAfterItsUpdates) {
  Fixture fx;
  Cuidador& first = fx.Add("first");
  fx.Add("second");
  first.onUpdate = [](Cuidador& self) {
    if (self.engine().time().FrameCount() == 2) self.StartSequence(self.OnNextFrame());
  };
  fx.Step(4);
  std::vector<std::string> resumed;
  for (std::size_t i = 0; i < fx.lines.size(); ++i) {
    if (fx.lines[i].find("next frame") != std::string::npos) {
      resumed.push_back(fx.lines[i]);
      ASSERT_GE(i, 1u);
      // The line just before the note must be the last Update of frame 3. The sequence therefore
      // resumes after every object's Update, not straight after its own object's, and before any
      // OnGUI.
      EXPECT_EQ(fx.lines[i - 1], "3 second.Update");
    }
  }
  EXPECT_EQ(resumed, (std::vector<std::string>{"3 first.next frame"}));
}

TEST(Sequence, WaitUntilChecksOnceAFrameAndResumesTheFrameItHolds) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  bool open = false;
  int checks = 0;
  pet.StartSequence(pet.Until(&open, &checks));
  fx.Step(5);
  // The sequence was started before the first frame, yet five frames give five checks, so starting
  // it does not test the condition.
  EXPECT_EQ(checks, 5);
  open = true;
  fx.Step();
  EXPECT_EQ(std::count(fx.lines.begin(), fx.lines.end(), "6 pet.opened"), 1);
  fx.Step(3);
  // The sixth check found the condition true. The three frames after it add none, so a finished
  // wait is no longer polled.
  EXPECT_EQ(checks, 6);
  EXPECT_EQ(pet.Sequences().Count(), 0u);
}

TEST(Sequence, ASequenceStopsForGoodWhenItsObjectIsDestroyed) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  pet.StartSequence(pet.AfterSeconds(Cuidador::Clock::Game, 0.5, &fx.done, &fx.released));
  fx.Step(5);
  fx.engine.Destroy(pet.gameObject());
  // The release is checked after one more frame, since destruction need not take effect inside the
  // Destroy call. At frame 6 the 30-frame wait is still far from over.
  fx.Step();
  EXPECT_TRUE(fx.released);  // its frame went with the object, before the wait was over
  // Runs far past the moment the wait would have ended, so a sequence that had survived would have
  // set done.
  fx.Step(120);
  EXPECT_FALSE(fx.done);
}

TEST(Sequence, ASequenceThatDestroysItsOwnObjectNeverResumesAgain) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  pet.StartSequence(pet.DestroySelfThenWait());
  // Frame 1 resumes the sequence, which destroys its object and waits again. The remaining frames
  // give it every chance to resume wrongly.
  fx.Step(10);
  EXPECT_TRUE(fx.released);
  EXPECT_FALSE(fx.done);
  EXPECT_EQ(fx.engine.Find("pet"), nullptr);
}

TEST(Sequence, StoppingAllSequencesDropsThemUnfinished) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  pet.StartSequence(pet.AfterSeconds(Cuidador::Clock::Real, 0.2, &fx.done, &fx.released));
  fx.Step(3);
  pet.StopAllSequences();
  // No Step comes in between: StopAllSequences destroys the suspended frames before it returns.
  // The 0.2 s wait needed 12 frames and only 3 had run.
  EXPECT_TRUE(fx.released);
  fx.Step(60);
  EXPECT_FALSE(fx.done);
}

TEST(Sequence, ASceneUnloadEndsTheOldScenesSequencesButNotThoseOfKeptObjects) {
  Fixture fx;
  // The scene's setup starts both sequences with equal waits, so the only difference between them
  // is KeepAcrossLoads on the second object. The lambda holds fx by reference, which works because
  // the fixture owns the engine that calls it.
  fx.AddScene("Casa", [&fx](engine::Engine& e) {
    Cuidador& pet = e.CreateObject("pet").AddComponent<Cuidador>();
    pet.journal = &fx;
    pet.StartSequence(pet.AfterSeconds(Cuidador::Clock::Game, 1.0, &fx.done, &fx.released));
    GameObject& music = e.CreateObject("music");
    music.KeepAcrossLoads();
    Cuidador& player = music.AddComponent<Cuidador>();
    player.journal = &fx;
    player.StartSequence(player.AfterSeconds(Cuidador::Clock::Game, 1.0, &fx.keptDone, &fx.keptReleased));
  });
  fx.AddScene("Jardin", [](engine::Engine& e) { e.CreateObject("flowers"); });
  fx.Load("Casa");
  fx.Step(10);
  fx.engine.LoadScene("Jardin");
  // The scene change is checked after a frame, by which time the old scene's objects and their
  // sequence frames are gone.
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "Jardin");
  EXPECT_TRUE(fx.released);
  // Together with the earlier 11 frames this is well past the 60 that both waits need, so the kept
  // sequence finishes and the dropped one would have too.
  fx.Step(120);
  EXPECT_FALSE(fx.done);
  EXPECT_TRUE(fx.keptDone);
  EXPECT_TRUE(fx.keptReleased);
}

TEST(Sequence, ASequenceCanStartAnotherThatRunsToItsFirstWaitAtOnce) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  pet.StartSequence(pet.Outer());
  fx.Step(12);
  // Drops the per-frame callback lines and keeps only what the sequences wrote.
  std::vector<std::string> story;
  for (const std::string& line : fx.lines) {
    if (line.find("Update") == std::string::npos && line.find("OnGUI") == std::string::npos &&
        line.find("OnPostRender") == std::string::npos) {
      story.push_back(line);
    }
  }
  // Outer starts at frame 0, before any step. It resumes in frame 1, starts Inner and then waits
  // 0.1 s, which is 6 frames, so it ends in frame 7. Inner's one-frame wait from frame 1 ends in
  // frame 2.
  EXPECT_EQ(story, (std::vector<std::string>{"0 pet.outer start", "1 pet.inner start", "1 pet.outer after starting inner",
                                             "2 pet.inner end", "7 pet.outer end"}));
  EXPECT_EQ(pet.Sequences().Count(), 0u);
}

TEST(Sequence, ASequenceWithoutWaitsRunsAtOnceAndIsNotKept) {
  Fixture fx;
  Cuidador& pet = fx.Add("pet");
  pet.StartSequence(pet.NoWait());
  // No frame has been stepped: the note is stamped 0 and was written inside StartSequence itself.
  EXPECT_EQ(fx.lines, (std::vector<std::string>{"0 pet.ran at once"}));
  EXPECT_EQ(pet.Sequences().Count(), 0u);
}

}  // namespace
