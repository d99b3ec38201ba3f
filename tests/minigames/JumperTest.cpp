// The jumper as built: platform batches, recycling, the coins a score pays, the bounce, the
// board's edges, the sliding platforms, the birds, and a run that repeats itself exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/UiLayout.h"
#include "engine/Physics.h"
#include "engine/Text.h"
#include "minigames/GameControl.h"
#include "minigames/GameGUI.h"
#include "minigames/Playermovement.h"
#include "minigames/control.h"
#include "minigames/pajarovuela.h"
#include "minigames/plataformamueve.h"
#include "scenes/Jumpgame.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Jumper : testing_support::EngineFixture {
  explicit Jumper(std::uint64_t seed = 1) : EngineFixture(seed) {
    AddScene("Jumpgame", scenes::BuildJumpgame);
    AddScene("principal", nullptr);
    Load("Jumpgame");
    Step();
  }
  GameControl& game() { return *static_cast<GameControl*>(engine.FindBehaviour("GameControl")); }
  GameGUI& gui() { return *static_cast<GameGUI*>(engine.FindBehaviour("GameGUI")); }
  Playermovement& player() { return *static_cast<Playermovement*>(engine.FindBehaviour("Playermovement")); }
  engine::GameObject& jumper() { return *engine.FindWithTag("Player"); }
};

TEST(GameGUI, CoinsAreHalfTheScoreAtMost350) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {699, 349}, {700, 350}, {701, 350}, {702, 350}, {1000, 350}};
  for (const auto& [score, coins] : cases) EXPECT_EQ(GameGUI::MonedasPorScore(score), coins) << score;
}

TEST(GameControl, TheFirstBatchIsFourStillPlatformsThreeApart) {
  Jumper j;
  j.game().platforms.clear();
  j.game().SpawnPlatforms(10.0f);
  ASSERT_EQ(j.game().platforms.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::GameObject& p = *j.game().platforms[i];
    EXPECT_FLOAT_EQ(p.transform().Position().y, 3.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(p.transform().Position().z, 12.0f);
    EXPECT_LE(std::abs(p.transform().Position().x), 6.0f);
    EXPECT_FLOAT_EQ(p.transform().LocalScale().y, 0.12f);
    EXPECT_FALSE(p.GetComponent<plataformamueve>()->Enabled());
  }
  EXPECT_FLOAT_EQ(j.game().platformsSpawnedUpTo, 12.0f);
  // A request below where the last batch ended makes nothing, but moves the mark on.
  j.game().SpawnPlatforms(5.0f);
  EXPECT_EQ(j.game().platforms.size(), 4u);
  EXPECT_FLOAT_EQ(j.game().platformsSpawnedUpTo, 7.0f);
}

TEST(GameControl, HighBatchesSlideSomePlatformsAndSendStarsAndBirds) {
  Jumper j;
  j.game().platformsSpawnedUpTo = 60.0f;
  j.game().SpawnPlatforms(3000.0f);
  int moving = 0;
  for (const engine::GameObject* p : j.game().platforms) moving += p->GetComponent<plataformamueve>()->Enabled();
  // 3 in 10 of the 981 platforms slide: about 294, give or take 14; 2 or 4 in 10 would be
  // near 196 or 392.
  ASSERT_EQ(j.game().platforms.size(), 981u);
  EXPECT_GT(moving, 250);
  EXPECT_LT(moving, 340);
  j.Step();
  EXPECT_FALSE(j.engine.FindAll<pajarovuela>().empty());
  EXPECT_NE(j.engine.Find("Estrella"), nullptr);
  // A batch aimed at 50 or below never slides a platform.
  j.game().platforms.clear();
  j.game().platformsSpawnedUpTo = 0.0f;
  j.game().SpawnPlatforms(50.0f);
  for (const engine::GameObject* p : j.game().platforms) EXPECT_FALSE(p->GetComponent<plataformamueve>()->Enabled());
}

TEST(GameControl, TheLookAheadShrinksByOneARecyclingInTheFiveSecondMarksAfterFifteenDownToFive) {
  Jumper j;
  j.game().BotonPlay();
  GameControl& g = j.game();
  engine::GameObject& jumper = j.jumper();
  float height = jumper.transform().Position().y;
  // Holds the jumper still at its height until the clock reads `until`.
  const auto hold = [&](double until) {
    while (j.engine.time().TimeSinceSceneLoad() < until) {
      jumper.transform().SetPosition({0.0f, height, jumper.transform().Position().z});
      jumper.GetComponent<engine::Rigidbody>()->velocity = glm::vec3(0.0f);
      j.Step();
    }
  };
  struct Case {
    double at;      // when the jumper passes the recycling mark
    int lookAhead;  // what the new batch is aimed past the mark with
    int after;
  };
  const Case cases[] = {{10.5, 10, 10}, {14.5, 10, 10}, {15.5, 10, 9}, {15.6, 9, 8}, {16.5, 8, 8},
                        {19.5, 8, 8},   {20.2, 8, 7},   {20.3, 7, 6},  {20.4, 6, 5},  {20.5, 5, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.at);
    hold(k.at);
    height = g.nextPlatformCheck + 0.5f;
    hold(k.at + 1.0 / 60.0);
    ASSERT_EQ(GameControl::gameState, GameState::playing);
    EXPECT_NEAR(g.nextPlatformCheck, height + 10.0f, 0.05f) << "recycled";
    EXPECT_FLOAT_EQ(g.platformsSpawnedUpTo, g.nextPlatformCheck + static_cast<float>(k.lookAhead) + 2.0f);
    EXPECT_EQ(g.Plataformas, k.after);
  }
}

TEST(Playermovement, BouncesToTheSameSpeedEveryTime) {
  Jumper j;
  std::vector<float> takeOffs;
  float previous = 0.0f;
  for (int frame = 0; frame < 600 && takeOffs.size() < 3; ++frame) {
    j.Step();
    const float vy = j.jumper().GetComponent<engine::Rigidbody>()->velocity.y;
    if (vy > 5.0f && previous <= 5.0f) takeOffs.push_back(vy);
    previous = vy;
  }
  ASSERT_EQ(takeOffs.size(), 3u);
  // 700 over one 0.02 s step on a mass of 1.5, less a step of gravity.
  for (float v : takeOffs) EXPECT_NEAR(v, 700.0f * 0.02f / 1.5f - 9.81f * 0.02f, 1e-3f);
  EXPECT_GE(j.player().Saltos, 3);
}

TEST(Playermovement, TiltingHardStopsExactlyAtTheBoardsEdges) {
  for (float tilt : {1.0f, -1.0f}) {
    Jumper j;
    j.engine.input().SetAcceleration({tilt, 0.0f, -1.0f});
    j.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(j.jumper().transform().Position().x, 6.0f * tilt);
  }
}

TEST(plataformamueve, ReversesOnlyPastThreeUnitsFromItsStart) {
  Jumper j;
  j.game().platforms.clear();
  j.game().SpawnPlatforms(1.0f);
  engine::GameObject& p = *j.game().platforms.front();
  auto& mueve = *p.GetComponent<plataformamueve>();
  mueve.SetEnabled(true);
  j.Step();
  EXPECT_GE(mueve.vel, 1.0f);
  EXPECT_LE(mueve.vel, 2.5f);
  const float start = mueve.pos_ini.x;
  float most = 0.0f;
  for (int i = 0; i < 600; ++i) {
    j.Step();
    most = std::max(most, p.transform().Position().x - start);
    if (mueve.inv) break;
  }
  EXPECT_TRUE(mueve.inv);
  EXPECT_GT(most, 3.0f);
  EXPECT_LE(most, 3.0f + mueve.vel / 60.0f + 1e-4f);
}

TEST(pajarovuela, AFlownBirdGoesAboutASecondAfterLeavingTheBoard) {
  Jumper j;
  engine::GameObject& bird = j.game().Pajaro(j.engine);
  bird.transform().SetPosition({-6.9f, 5.0f, 20.0f});
  j.Step(6);
  auto* b = bird.GetComponent<pajarovuela>();
  ASSERT_TRUE(b->Saliendo);
  const std::uint64_t id = bird.Id();
  j.StepSeconds(0.9);
  EXPECT_NE(j.engine.FindById(id), nullptr);
  j.StepSeconds(0.2);
  EXPECT_EQ(j.engine.FindById(id), nullptr);
}

// Plays one game: Play, a tilt that changes every second, until the fall; returns the score.
int PlayRun(std::uint64_t seed) {
  Jumper j(seed);
  j.game().BotonPlay();
  for (int second = 0; second < 60 && GameControl::gameState == GameState::playing; ++second) {
    j.engine.input().SetAcceleration({std::sin(static_cast<float>(second) * 1.7f), 0.0f, -1.0f});
    j.StepSeconds(1.0);
  }
  EXPECT_EQ(GameControl::gameState, GameState::gameover);
  EXPECT_EQ(j.prefs.GetInt(claves::Monedas), GameGUI::MonedasPorScore(GameGUI::score));
  return GameGUI::score;
}

TEST(GameControl, TheSameSeedAndInputGiveTheSameRun) {
  const int first = PlayRun(7);
  EXPECT_GT(first, 0);
  EXPECT_EQ(PlayRun(7), first);
}

TEST(GameGUI, PaysOnceAndTheRecordLineShowsTheRecordAsItNowStands) {
  Jumper j;
  j.prefs.SetInt(claves::BestScorePlatforms, 30);
  j.Load("Jumpgame");
  j.Step();
  GameGUI::score = 41;
  j.game().GameOver();
  j.game().GameOver();
  j.gui().CheckHighscore();
  j.Step();
  EXPECT_EQ(j.prefs.GetInt(claves::Monedas), 20);
  EXPECT_EQ(j.prefs.GetInt(claves::BestScorePlatforms), 41);
  EXPECT_EQ(j.gui().bestScore, 30);
  EXPECT_EQ(j.gui().BestScorePan->text, "41") << "beside the new record, the new record";
  EXPECT_TRUE(j.gui().NewRecordTxt->ActiveSelf());
  EXPECT_EQ(j.engine.log().CountContaining("Final:"), 1u);
}

TEST(GameGUI, APayoutToAFullPurseKeepsItFullAndSavesIt) {
  struct Case {
    int purse;
    int result;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  // A score of 41 pays 20: just below, at and past the int maximum.
  for (const Case& k : {Case{kMax - 21, kMax - 1}, Case{kMax - 20, kMax}, Case{kMax - 19, kMax}, Case{kMax, kMax}}) {
    SCOPED_TRACE(k.purse);
    Jumper j;
    j.prefs.SetInt(claves::Monedas, k.purse);
    j.Load("Jumpgame");
    j.Step();
    GameGUI::score = 41;
    j.game().GameOver();
    j.Step();
    EXPECT_EQ(j.prefs.GetInt(claves::Monedas), k.result);
    EXPECT_EQ(std::get<std::int32_t>(j.backend.Stored().at(std::string(claves::Monedas))), k.result);
    // The end panel shows what the purse took, not what the score would have earned.
    EXPECT_EQ(j.gui().MonedasPan->text, "+" + std::to_string(k.result - k.purse));
    EXPECT_EQ(j.gui().MonederoPan->text, std::to_string(k.result));
  }
}

TEST(GameGUI, TheBestShowsDuringPlayAsItStands) {
  // Stored best, score so far, the best shown.
  const int cases[][3] = {{30, 29, 30}, {30, 30, 30}, {30, 31, 31}};
  for (const auto& [best, score, shown] : cases) {
    Jumper j;
    j.prefs.SetInt(claves::BestScorePlatforms, best);
    j.Load("Jumpgame");
    j.Step();
    j.game().BotonPlay();
    GameGUI::score = score;
    j.Step();
    EXPECT_EQ(j.gui().RecordVivo->text, "Récord " + std::to_string(shown)) << best << " " << score;
  }
}

TEST(control, HoldingARunsAndHoldingBStopsAndEachHeldFrameLogsTheStatesTag) {
  Jumper j;
  auto& c = *static_cast<control*>(j.engine.FindBehaviour("control"));
  ASSERT_NE(c.anim, nullptr);
  const auto corre = [&c] { return c.anim->GetBool("Corre"); };
  // The lines that are a whole number: the tags logged.
  const auto tags = [&j] {
    std::vector<std::string> out;
    for (const auto& line : j.engine.log().Lines()) {
      const char* end = line.text.data() + line.text.size();
      int n = 0;
      const auto [ptr, ec] = std::from_chars(line.text.data(), end, n);
      if (!line.text.empty() && ec == std::errc() && ptr == end) out.push_back(line.text);
    }
    return out;
  };
  EXPECT_FALSE(corre());
  j.engine.log().Clear();
  j.engine.input().PressKey(engine::Key::A);
  j.Step(3);
  EXPECT_TRUE(corre());
  ASSERT_EQ(tags().size(), 3u);
  EXPECT_EQ(tags().back(), std::to_string(control::TagHash(c.anim->CurrentTag())));
  j.engine.input().ReleaseKey(engine::Key::A);
  j.Step(3);
  EXPECT_TRUE(corre()) << "letting go changes nothing";
  EXPECT_EQ(tags().size(), 3u);
  j.engine.input().PressKey(engine::Key::B);
  j.Step(2);
  EXPECT_FALSE(corre());
  EXPECT_EQ(tags().size(), 5u);
  j.engine.input().ReleaseKey(engine::Key::B);
}

TEST(Input, HoldingASideOfTheScreenTiltsThatWay) {
  engine::Input input;
  input.SetScreen(720, 1280, 320.0f);
  input.SetAcceleration({0.1f, 0.0f, -1.0f});
  input.PressPointer({100.0f, 600.0f});
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0.1f);  // off by default
  input.SetHoldTilt(0.5f);
  EXPECT_FLOAT_EQ(input.Acceleration().x, -0.4f);
  input.MovePointer({500.0f, 600.0f});
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0.6f);
  input.SetPointerOverUi(true);  // a press on a button steers nothing
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0.1f);
  input.SetPointerOverUi(false);
  input.ReleasePointer();
  input.ClearFrameEdges();
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0.1f);
}

}  // namespace

// The camera on a turned screen: before Play the bounce on the meadow shows whole under the
// Play button; in play the jumper stays in sight with the top of its bounce and the plank
// after it under the score. Upright the camera keeps its place.
TEST(EncuadreSaltos, OnATurnedScreenTheBounceShowsUnderPlayAndThePlanksAheadInPlay) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 720}, Shape{2340, 1080}, Shape{1024, 768}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Jumper j;
    j.engine.input().SetScreen(shape.width, shape.height, 320.0f);
    j.Step();
    const engine::Camera& camera = *j.engine.MainCamera();
    const auto seen = [&](glm::vec3 p) { return glm::vec2(camera.WorldToScreenPoint(p)); };
    const engine::RectTransform::ScreenRect play = j.engine.Find("BtnPlay")->GetComponent<engine::RectTransform>()->Rect();
    const engine::RectTransform::ScreenRect area = j.engine.uiLayout().area;
    constexpr float kCuerpo = 0.6f;  // the creature's half height
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
      j.Step();
      const glm::vec3 at = j.jumper().transform().Position();
      const glm::vec2 top = seen(at + glm::vec3(0.0f, kCuerpo, 0.0f));
      const glm::vec2 foot = seen(at - glm::vec3(0.0f, kCuerpo, 0.0f));
      highest = std::max(highest, top.y);
      EXPECT_GE(foot.y, area.min.y);
    }
    EXPECT_LT(highest, play.min.y) << "the bounce goes behind Play";
    j.game().BotonPlay();
    j.StepSeconds(2.0);
    const glm::vec3 at = j.jumper().transform().Position();
    const float marcador = j.engine.Find("RecordVivo")->GetComponent<engine::RectTransform>()->Rect().min.y;
    // The top of a bounce is 4.4 above a plank; the next plank is 3 above that one.
    EXPECT_LT(seen(at + glm::vec3(0.0f, 4.4f + 3.0f, 0.0f)).y, marcador);
    EXPECT_GT(seen(at - glm::vec3(0.0f, kCuerpo, 0.0f)).y, area.min.y);
  }
  Jumper upright;
  upright.engine.input().SetScreen(1080, 2340, 400.0f);
  upright.StepSeconds(1.0);
  EXPECT_EQ(upright.engine.MainCamera()->transform().LocalPosition(), glm::vec3(0.0f, 4.0f, -23.0f));
}
