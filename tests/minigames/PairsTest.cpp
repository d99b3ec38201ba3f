// Memory pairs as built: the deal, the tile's turns, rocking and fly-away, the scoring rules
// and the avatar dressed from the stored genome.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>
#include <string>

#include "core/ClavesGuardadas.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/UiLayout.h"
#include "engine/RenderModel.h"
#include "minigames/animabixojuego.h"
#include "minigames/ficha.h"
#include "minigames/gamemanager.h"
#include "scenes/Juegoparejas.h"
#include "tests/support/DrawnOnScreen.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Pairs : testing_support::EngineFixture {
  explicit Pairs(std::uint64_t seed = 1) : EngineFixture(seed) {
    AddScene("juegoparejas", scenes::BuildJuegoparejas);
    AddScene("principal", nullptr);
  }
  void Open() {
    Load("juegoparejas");
    Step();
  }
  gamemanager& game() { return *static_cast<gamemanager*>(engine.FindBehaviour("gamemanager")); }
  ficha& tile(int n) { return *engine.Find("Ficha" + std::to_string(n))->GetComponent<ficha>(); }
  const engine::Texture* face(int n) { return gamemanager::Cara(*engine.Find("Ficha" + std::to_string(n)))->mainTexture.get(); }
};

TEST(gamemanager, EveryFaceLiesOnOneOddAndOneEvenTile) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
    Pairs p(seed);
    p.Open();
    std::map<const engine::Texture*, std::pair<int, int>> seen;  // odd and even tiles per face
    for (int n = 1; n <= 20; ++n) (n % 2 ? seen[p.face(n)].first : seen[p.face(n)].second)++;
    EXPECT_EQ(seen.size(), 10u) << seed;
    for (const auto& [face, count] : seen) EXPECT_EQ(count, std::make_pair(1, 1)) << seed;
  }
}

TEST(gamemanager, AListOfOtherThanTenFacesIsRefusedAndSaidSo) {
  Pairs p;
  p.Open();
  p.game().CaraFicha.pop_back();
  p.game().GeneraFichas();
  EXPECT_TRUE(p.ExpectError("CaraFicha holds 9 faces, not 10"));
}

// A tap on tile n, through the camera, as a finger would.
void Tap(Pairs& p, int n) {
  const engine::Camera* camera = p.engine.MainCamera();
  const glm::vec3 at = camera->WorldToScreenPoint(p.engine.Find("Ficha" + std::to_string(n))->transform().Position());
  p.engine.input().PressPointer({at.x, at.y});
  p.Step();
  p.engine.input().ReleasePointer();
  p.Step();
}

// The tiles of each face, in face order.
std::vector<std::vector<int>> PairsOf(Pairs& p) {
  std::map<const engine::Texture*, std::vector<int>> tiles;
  for (int n = 1; n <= 20; ++n) tiles[p.face(n)].push_back(n);
  std::vector<std::vector<int>> out;
  for (auto& [face, pair] : tiles) out.push_back(pair);
  return out;
}

TEST(gamemanager, TheTimeBonusIsWhatIsLeftOf180SecondsAndNeverNegative) {
  // When the last pair is found, and the bonus on top of the 100 for the pairs.
  const std::pair<double, int> cases[] = {{42.7, 137}, {179.5, 0}, {180.5, 0}, {200.0, 0}, {1.5, 178}};
  for (const auto& [seconds, bonus] : cases) {
    Pairs p;
    p.Open();
    const auto pairs = PairsOf(p);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      if (k + 1 == pairs.size()) p.StepSeconds(seconds - p.engine.time().TimeSinceSceneLoad() - 3.0 / 60.0);
      Tap(p, pairs[k][0]);
      Tap(p, pairs[k][1]);
    }
    EXPECT_EQ(p.game().Aciertos, 10);
    EXPECT_EQ(p.game().PuntosPartida, 100 + bonus) << seconds;
    EXPECT_EQ(p.prefs.GetInt(claves::Nivel), 1);
    EXPECT_EQ(p.prefs.GetInt(claves::Puntos), 100 + bonus);
  }
}

TEST(gamemanager, ACutShortMismatchCostsAPointButNeverBelowNothing) {
  Pairs p;
  p.Open();
  const auto pairs = PairsOf(p);
  Tap(p, pairs[0][0]);
  Tap(p, pairs[1][0]);
  ASSERT_TRUE(p.game().Fallo);
  Tap(p, pairs[2][0]);
  EXPECT_FALSE(p.game().Fallo);
  EXPECT_EQ(p.game().PuntosPartida, 0);
  Tap(p, pairs[2][1]);
  EXPECT_EQ(p.game().PuntosPartida, 10);
  Tap(p, pairs[0][0]);
  Tap(p, pairs[1][0]);
  Tap(p, pairs[3][0]);
  EXPECT_EQ(p.game().PuntosPartida, 9);
  EXPECT_EQ(p.engine.log().CountContaining("Fallo"), 2u);
}

TEST(gamemanager, ATapOnAFaceUpTilesFaceMakesTheNextTileTheSecondOfTheAttempt) {
  Pairs p;
  p.Open();
  const auto pairs = PairsOf(p);
  Tap(p, pairs[0][0]);
  Tap(p, pairs[0][1]);
  ASSERT_EQ(p.game().Aciertos, 1);
  p.StepSeconds(1.0);  // face up now: the ray meets its face
  Tap(p, pairs[0][1]);
  EXPECT_EQ(p.game().Cuenta, 1);
  EXPECT_EQ(p.game().Tiradas, 1);
  // So the next tile is compared with the first tile of the last attempt, and is no pair.
  Tap(p, pairs[1][0]);
  EXPECT_EQ(p.game().Tiradas, 2);
  EXPECT_TRUE(p.game().Fallo);
  EXPECT_EQ(p.engine.log().CountContaining("No Pareja"), 1u);
}

// What the end screen shows beside `caption` (the text drawn after it), or "(none)".
std::string Beside(Pairs& p, const std::string& caption) {
  const auto& commands = p.engine.gui().Commands();
  for (std::size_t i = 0; i + 1 < commands.size(); ++i) {
    if (commands[i].text == caption) return commands[i + 1].text;
  }
  return "(none)";
}

bool Drawn(Pairs& p, const std::string& text) {
  const auto& commands = p.engine.gui().Commands();
  return std::any_of(commands.begin(), commands.end(), [&](const auto& c) { return c.text == text; });
}

TEST(gamemanager, TheEndScreenShowsTheCoinsThePurseTookTheScoreTheBestAndThePurse) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    int purse;
    int best;      // stored before the game
    bool won;      // every pair found at the first try (279), or two pairs and the back key (20)
    int coins;     // what the purse took
    int shownBest;
    bool newBest;
  };
  const Case cases[] = {
      {"a first win", 100, 0, true, 279, 279, true},
      {"a win just past the best", 100, 278, true, 279, 279, true},
      {"a win equal to the best", 100, 279, true, 279, 279, false},
      {"a win just short of the best", 100, 280, true, 279, 280, false},
      {"a win into a nearly full purse", kMax - 100, 0, true, 100, 279, true},
      {"a game left after two pairs", 100, 50, false, 20, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pairs p;
    p.prefs.SetInt(claves::Monedas, c.purse);
    p.prefs.SetInt(claves::MejorParejas, c.best);
    p.Open();
    const auto pairs = PairsOf(p);
    for (std::size_t k = 0; k < (c.won ? pairs.size() : 2u); ++k) {
      Tap(p, pairs[k][0]);
      Tap(p, pairs[k][1]);
    }
    if (!c.won) p.game().Salir();
    p.Step();
    const int score = c.won ? 279 : 20;
    ASSERT_EQ(p.game().PuntosPartida, score);
    EXPECT_EQ(p.prefs.GetInt(claves::Monedas), c.purse + c.coins);
    EXPECT_EQ(Beside(p, "Score"), std::to_string(score));
    EXPECT_EQ(Beside(p, "Monedas"), "+" + std::to_string(c.coins));
    EXPECT_EQ(Beside(p, "Tus monedas"), std::to_string(c.purse + c.coins));
    EXPECT_EQ(Beside(p, "Récord"), std::to_string(c.shownBest));
    EXPECT_EQ(p.prefs.GetInt(claves::MejorParejas), c.shownBest);
    EXPECT_EQ(Drawn(p, "¡Nuevo récord!"), c.newBest);
    EXPECT_EQ(Drawn(p, "¡Bien hecho!"), c.won);
    EXPECT_TRUE(Drawn(p, "Play") && Drawn(p, "Exit"));
  }
}

TEST(ficha, TurnsUpTurnsBackRocksAndLocks) {
  Pairs p;
  p.Open();
  ficha& f = p.tile(3);
  const glm::quat down = f.inic;
  f.Gira();
  EXPECT_TRUE(f.Girado);
  EXPECT_TRUE(f.Girando);
  EXPECT_FLOAT_EQ(f.transform().Position().y, -0.15f);
  p.StepSeconds(1.0);
  // Face up: turned by the un-normalised target's pull within the second, back at its place.
  EXPECT_NEAR(std::abs(glm::dot(f.transform().LocalRotation(), glm::normalize(f.Posgiro))), 1.0f, 1e-3f);
  EXPECT_NEAR(f.transform().Position().y, f.Posini.y, 1e-3f);
  f.Gira();
  EXPECT_FALSE(f.Girado);
  p.StepSeconds(3.0);
  EXPECT_FALSE(f.Girando);
  // Rocking: only x moves, reversing 0.04 past the face-down pose either side.
  float lo = 1.0f;
  float hi = -1.0f;
  for (int i = 0; i < 600; ++i) {
    p.Step();
    lo = std::min(lo, f.transform().LocalRotation().x);
    hi = std::max(hi, f.transform().LocalRotation().x);
  }
  EXPECT_NEAR(hi, down.x + 0.04f, 0.01f);
  EXPECT_NEAR(lo, down.x - 0.04f, 0.01f);
  // Locked: "Gira" changes nothing.
  f.Gira();
  f.Bloquea();
  const bool girado = f.Girado;
  f.Gira();
  EXPECT_EQ(f.Girado, girado);
  EXPECT_TRUE(f.Bloqueada);
}

TEST(ficha, FliesToAWholePointAboveTheTable) {
  Pairs p;
  p.Open();
  for (int n = 1; n <= 20; ++n) {
    ficha& f = p.tile(n);
    f.Finaliza();
    EXPECT_GE(f.VelEscape, 0.5f);
    EXPECT_LE(f.VelEscape, 3.0f);
    EXPECT_GE(f.DestinoFinal.x, -8.0f);
    EXPECT_LE(f.DestinoFinal.x, 7.0f);
    EXPECT_EQ(f.DestinoFinal.y, 11.0f);
    EXPECT_GE(f.DestinoFinal.z, -5.0f);
    EXPECT_LE(f.DestinoFinal.z, 4.0f);
    EXPECT_EQ(f.DestinoFinal.x, std::floor(f.DestinoFinal.x));
  }
  p.StepSeconds(10.0);
  EXPECT_NEAR(p.tile(1).transform().Position().y, 11.0f, 0.5f);
}

TEST(animabixojuego, WearsTheStoredGenome) {
  Pairs p;
  p.prefs.SetString(claves::ColorOjo, "RGBA(0.200, 0.600, 0.300, 1.000)");
  p.prefs.SetInt(claves::SepOjos, 30);
  p.prefs.SetInt(claves::TamOjos, 50);
  p.prefs.SetInt(claves::Aspecto, 120);
  p.prefs.SetInt(claves::Forma, 2);
  p.prefs.SetInt(claves::Piel, 1);
  p.prefs.SetInt(claves::Boca, 3);
  p.Open();
  auto& a = *static_cast<animabixojuego*>(p.engine.FindBehaviour("animabixojuego"));
  engine::Transform& ojoD = p.engine.FindIncludingInactive("OjoDer")->transform();
  engine::Transform& ojoI = p.engine.FindIncludingInactive("OjoIzq")->transform();
  engine::Transform& boca = p.engine.FindIncludingInactive("Boca")->transform();
  EXPECT_NEAR(ojoD.LocalPosition().x - a.PosOjoDer.x, 0.03f, 1e-6f);
  EXPECT_NEAR(ojoI.LocalPosition().x - a.PosOjoIzq.x, -0.03f, 1e-6f);
  EXPECT_NEAR(ojoD.LocalScale().x, 0.5f * a.EscalaActOjo.x, 1e-6f);
  EXPECT_EQ(ojoI.LocalScale(), ojoD.LocalScale());
  EXPECT_NEAR(boca.LocalScale().x, 0.55f * a.EscalaActBoca.x, 1e-6f);
  // Width 1.2 of a start scale of 4; the skin's offset follows it.
  EXPECT_NEAR(a.transform().LocalScale().x, 4.8f, 1e-5f);
  EXPECT_NEAR(a.MatPiel->material()->mainTextureOffset.y, 0.004f, 1e-6f);
  EXPECT_EQ(a.MatPiel->mesh, a.Aspectos[2]);
  // Dressing again from the same record gives the same avatar.
  const glm::vec3 before = ojoD.LocalScale();
  a.FijaAdn(0);
  EXPECT_EQ(ojoD.LocalScale(), before);
}

TEST(animabixojuego, BreathesBlinksAtEveryFiveSecondMarkAndFliesOff) {
  Pairs p;
  p.Open();
  auto& a = *static_cast<animabixojuego*>(p.engine.FindBehaviour("animabixojuego"));
  EXPECT_TRUE(a.ParpadoDer->ActiveSelf());  // a blink on the first frames
  p.StepSeconds(0.2);
  EXPECT_FALSE(a.ParpadoDer->ActiveSelf());
  float lo = 10.0f;
  float hi = 0.0f;
  int blinks = 0;
  bool closed = false;
  for (int i = 0; i < 60 * 12; ++i) {
    p.Step();
    lo = std::min(lo, a.transform().LocalScale().y);
    hi = std::max(hi, a.transform().LocalScale().y);
    if (a.ParpadoDer->ActiveSelf() && !closed) ++blinks;
    closed = a.ParpadoDer->ActiveSelf();
  }
  EXPECT_EQ(blinks, 2);  // at 5 and 10 s
  EXPECT_NEAR(lo, 3.98f, 0.01f);
  EXPECT_NEAR(hi, 4.025f, 0.01f);
  const float y = a.transform().Position().y;
  const float z = a.transform().Position().z;
  a.Despegar();
  p.StepSeconds(1.0);
  // Its up is the screen's top (+z) as it lies below the tiles.
  EXPECT_NEAR(a.transform().Position().z - z, 22.0f, 0.5f);
  EXPECT_NEAR(a.transform().Position().y, y, 1e-3f);
}

}  // namespace

namespace {

using Rect = engine::RectTransform::ScreenRect;

// Where an object's meshes (its children's too) are drawn on the screen.
Rect Drawn(const engine::Engine& engine, const engine::GameObject& o) {
  return testing_support::DrawnOnScreen(engine, o, false);
}

bool Apart(const Rect& a, const Rect& b) {
  return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
         inner.max.y <= outer.max.y + 0.5f;
}

}  // namespace

// On a turned phone, a turned phone with its notch at the side and a desktop window the
// camera frames the board anew: every tile wholly in the layout area, clear of the display's
// cells and the pause button, big enough for a finger, and the creature whole beside it.
// Upright the camera keeps its place.
TEST(EncuadreParejas, TurnedScreensShowEveryTileClearOfTheDisplayAndTheCreatureBesideIt) {
  struct Shape {
    int width, height;
    float dpi;
    engine::SafeInsets safe;
  };
  const Shape shapes[] = {
      {1280, 720, 320.0f, {}}, {2340, 1080, 400.0f, {90.0f, 0.0f, 0.0f, 0.0f}}, {1024, 768, 96.0f, {}}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Pairs p;
    p.engine.input().SetScreen(shape.width, shape.height, shape.dpi);
    p.engine.input().SetSafeInsets(shape.safe);
    p.Open();
    p.Step();
    const Rect area = p.engine.uiLayout().area;
    const float h = static_cast<float>(shape.height);
    std::vector<Rect> display;
    for (const engine::Gui::Command& c : p.engine.gui().Commands()) {
      display.push_back({{c.rect.x, h - c.rect.y - c.rect.height}, {c.rect.x + c.rect.width, h - c.rect.y}});
    }
    ASSERT_FALSE(display.empty());
    const Rect pause = p.engine.Find("BtnPausa")->GetComponent<engine::RectTransform>()->Rect();
    const float finger = 7.0f / 25.4f * shape.dpi;
    const Rect creature = Drawn(p.engine, *p.engine.Find("Avatar"));
    EXPECT_TRUE(Within(creature, area)) << "the creature is cut off: " << creature.min.x << "," << creature.min.y << " - " << creature.max.x << "," << creature.max.y;
    EXPECT_TRUE(Apart(creature, pause)) << "the creature is under the pause button";
    for (int n = 1; n <= 20; ++n) {
      SCOPED_TRACE("Ficha" + std::to_string(n));
      const Rect tile = Drawn(p.engine, *p.engine.Find("Ficha" + std::to_string(n)));
      EXPECT_TRUE(Within(tile, area));
      EXPECT_GE(std::min(tile.Size().x, tile.Size().y), finger);
      EXPECT_TRUE(Apart(tile, pause));
      EXPECT_TRUE(Apart(tile, creature));
      for (const Rect& cell : display) EXPECT_TRUE(Apart(tile, cell));
    }
  }
  Pairs upright;
  upright.engine.input().SetScreen(1080, 2340, 400.0f);
  upright.Open();
  upright.StepSeconds(1.0);
  EXPECT_EQ(upright.engine.MainCamera()->transform().Position(), glm::vec3(0.0f, 12.0f, -1.6f));
}
