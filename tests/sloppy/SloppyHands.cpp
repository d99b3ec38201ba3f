/*
 * Chooses the next script line for a seeded, careless player. Next works down a fixed order: lines
 * already queued, then a finger that is still held, then a purposeful move for the room, then an
 * advert on show, then a weighted random action. The random draws come from one generator and the
 * choices also read the live game, so a seed repeats its game only if the game itself behaves the
 * same. Choosing a line already changes the finger and queue state, so the caller must call Undo
 * when the line had no effect.
 */
#include "tests/sloppy/SloppyHands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/NumberText.h"
#include "engine/UiWidgets.h"
#include "tests/sloppy/CareInvariants.h"

namespace sloppy {

namespace {

// Purses a player may come back with: none, around the prices, plenty, near the top.
constexpr int kPurses[] = {0, 1, 99, 100, 149, 150, 399, 400, 999, 1000, 2250, 5000, 20000, 2147483000};
constexpr const char* kNames[] = {"Rex", "Mi gatito ñ", "a", "Zz", "Bola de pelo", "12345"};
// Where seeded games start: mostly a first run at the start menu or the main room.
constexpr const char* kStarts[] = {"Intro", "Intro", "Intro", "principal", "principal", "principal",
                                   "cocina", "bathroom", "habitacion", "juegoparejas", "Jumpgame", "Splash"};

// The rounded text is what gets played and recorded, so a replay uses the same value as the first
// run: 0.047 is played as 0.05 both times.
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

}  // namespace

// The multiplication wraps modulo 2^64, which is well defined for unsigned numbers, and puts
// neighbouring seeds far apart.
SloppyHands::SloppyHands(std::uint64_t seed) : random_(seed * 0x9E3779B97F4A7C15ull + 17) {}

GameStart SloppyHands::StartFor(std::uint64_t seed) {
  // A generator of its own makes the start depend on the seed alone and leaves the draws of
  // random_ untouched.
  engine::Random r(seed);
  GameStart start;
  start.seed = seed;
  // The upper bound is left out of an integer range, as the indexing needs: 12 entries give 0 to
  // 11. Repeated entries act as weights, so Intro and principal come up 3 times in 12 each.
  start.scene = kStarts[r.Range(0, static_cast<int>(std::size(kStarts)))];
  return start;
}

int SloppyHands::LinesFor(std::uint64_t seed) {
  // The same seed as in StartFor would make both first draws equal and tie the length of a game to
  // its start scene.
  engine::Random r(seed + 1);
  return r.Range(60, 250);
}

std::vector<std::string> SloppyHands::Pressable(const engine::Engine& engine) {
  std::vector<std::string> names;
  for (engine::GameObject* o : engine.Objects()) {
    // The adverts are answered with "send TestAds" lines in Next, so their object is not offered
    // as something to press.
    if (!o->ActiveInHierarchy() || o->Name() == "TestAds") continue;
    const auto* button = o->GetComponent<engine::Button>();
    const auto* toggle = o->GetComponent<engine::Toggle>();
    const auto* field = o->GetComponent<engine::InputField>();
    const bool ui = (button && button->interactable) || (toggle && toggle->interactable) ||
                    (field && field->interactable);
    // A collider is enough by itself, so a widget that is not interactable but has one is still
    // listed.
    if (ui || o->GetComponent<engine::Collider>()) names.push_back(o->Name());
  }
  return names;
}

std::string SloppyHands::RandomPoint(const engine::Engine& engine) {
  // The extra 1 makes the far edge reachable: a width of 800 gives 0 to 800.
  const int x = random_.Range(0, engine.input().ScreenWidth() + 1);
  const int y = random_.Range(0, engine.input().ScreenHeight() + 1);
  return std::to_string(x) + " " + std::to_string(y);
}

// Starts a hold and marks the finger down before the line has been played; Undo takes that back if
// the press fails. The hold grows as a power of the draw: 0 gives 0.05 s, 0.5 gives 0.5 s and a
// draw near 1 almost 5 s, so half of the presses last less than half a second.
std::string SloppyHands::Press(SloppyGame& game) {
  const std::vector<std::string> names = Pressable(game.engine());
  fingerDown_ = true;
  // Mostly short presses; now and then a long hold.
  holdLeft_ = 0.05 * std::pow(100.0, static_cast<double>(random_.Value()));
  if (!names.empty() && random_.Value() < 0.6f) {
    return "down-object " + names[static_cast<std::size_t>(random_.Range(0, static_cast<int>(names.size())))];
  }
  return "down " + RandomPoint(game.engine());
}

std::string SloppyHands::WhileHolding(SloppyGame& game) {
  // Only moves and waits use up the hold. Back keys, turns and tilts leave it as it is, so they
  // come on top of the chosen time.
  if (holdLeft_ <= 0.0) {
    fingerDown_ = false;
    anchor_.reset();
    return "up";
  }
  const float roll = random_.Value();
  if (roll < 0.03f) return "key Escape";
  if (roll < 0.04f) return "turn";  // the phone turned with a finger still on it
  if (roll < 0.08f) return "tilt " + Seconds(random_.Range(-1.0f, 1.0f)) + " 0 -1";
  if (roll < 0.55f) {
    holdLeft_ -= 1.0 / 60.0;  // a move runs one frame
    // A drag: the finger wanders a little, or far.
    const glm::vec2 at = anchor_.value_or(game.engine().input().PointerPosition());
    // Around an anchor the finger stays within 50 of a fixed point on each axis. Without one each
    // move starts from the last pointer position, so the drag can travel: 70% of the moves reach
    // up to 60, the others up to 400.
    const float reach = anchor_ ? 50.0f : random_.Value() < 0.7f ? 60.0f : 400.0f;
    const engine::Input& in = game.engine().input();
    const int x = std::clamp(static_cast<int>(at.x + random_.Range(-reach, reach)), 0, in.ScreenWidth());
    const int y = std::clamp(static_cast<int>(at.y + random_.Range(-reach, reach)), 0, in.ScreenHeight());
    return "move " + std::to_string(x) + " " + std::to_string(y);
  }
  // The wait never outlasts the hold: with 0.3 s left and 0.8 drawn it waits 0.3 s, and the next
  // call lets go.
  const double chunk = std::min(holdLeft_, static_cast<double>(random_.Range(0.05f, 1.0f)));
  holdLeft_ -= chunk;
  return "wait " + Seconds(chunk);
}

// Returns an empty line when the room offers nothing to do on purpose, and Next then goes on to
// its random choices.
std::string SloppyHands::OnPurpose(SloppyGame& game) {
  const engine::Engine& e = game.engine();
  const std::string& scene = e.CurrentScene();
  if (scene == "bathroom") {
    // The bath in its order, more or less: the faucet, a long scrub, a long dry.
    if (ReadField(e, "Esponja", "Esponja.enabled") == "false") {
      if (ReadField(e, "grifo", "abierto") == "true") return "wait " + Seconds(random_.Range(1.0f, 6.0f));
      return "tap-object grifo";
    }
    const bool drying = ReadField(e, "Esponja", "Toalla.enabled") == "true";
    // The comparison picks the fitting tool 85% of the time in both phases. While drying, a draw
    // of 0.5 gives true == true and the towel; while scrubbing it gives false == true and the
    // sponge. A draw of 0.9 swaps them.
    const char* tool = drying == (random_.Value() < 0.85f) ? "Toalla" : "Esponja";
    // The finger state is set here because this press does not go through Press, whose holds end
    // at 5 s.
    fingerDown_ = true;
    holdLeft_ = random_.Range(1.0f, 14.0f);
    // Over the creature, about the middle of the screen upright or turned.
    const glm::vec2 screen{static_cast<float>(e.input().ScreenWidth()), static_cast<float>(e.input().ScreenHeight())};
    // On a screen of 1000 by 800 this is (500, 350). WhileHolding keeps its drags around this
    // point until the finger lifts.
    anchor_ = glm::round(screen * glm::vec2(0.5f, 0.4375f));
    // Queued lines come before WhileHolding, so the tool is taken to the anchor before any drag.
    // If the press fails, Undo drops this move too.
    queued_.push_back("move " + std::to_string(static_cast<int>(anchor_->x)) + " " +
                      std::to_string(static_cast<int>(anchor_->y)));
    return std::string("down-object ") + tool;
  }
  if (scene == "cocina") {
    for (std::string_view food : kFoods) {
      if (ReadField(e, food, "EnMedio") != "true") continue;
      // Impatient hands tap again while the food is still in the air.
      for (int again = random_.Range(0, 3); again > 0; --again) {
        // Zero to two more taps follow, each after 1 to 29 frames. The frames line must come
        // before its tap, or the taps would follow each other with no chosen gap.
        queued_.push_back("frames " + std::to_string(random_.Range(1, 30)));
        queued_.push_back("tap-object " + std::string(food));
      }
      return "tap-object " + std::string(food);
    }
    return {};
  }
  if (scene == "juegoparejas") return PairsMove(e);
  return {};
}

std::string SloppyHands::PairsMove(const engine::Engine& engine) {
  const std::optional<std::string> deal = ReadField(engine, "gamemanager", "Reparto");
  // With no deal to read there is nothing to match, and the empty line sends Next on to a random
  // action.
  if (!deal) return {};
  // The end screen's "Play" and "Exit" are drawn by the immediate-mode GUI; the game says
  // where a finger finds them.
  if (ReadNumberField(engine, "gamemanager", "Aciertos") == 10 || ReadField(engine, "gamemanager", "Saliendo") == "true") {
    const bool exit = random_.Value() < 0.6f;
    // The field's text is put straight after "tap", so it has to hold the point as the script
    // writes it.
    if (const std::optional<std::string> at = ReadField(engine, "gamemanager", exit ? "BotonSal" : "BotonJuega")) {
      return "tap " + *at;
    }
    return {};
  }
  // "(Cara8, Cara6, ...)": the face of each tile, Ficha1 first.
  std::vector<std::string> faces;
  std::string face;
  for (const char c : *deal) {
    if (c == '(' || c == ' ') continue;
    // The closing bracket ends a face just as a comma does; without it the last tile's face would
    // be lost.
    if (c == ',' || c == ')') {
      faces.push_back(face);
      face.clear();
    } else {
      face += c;
    }
  }
  std::vector<int> open;
  std::optional<int> turned;
  for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
    const std::string tile = "Ficha" + std::to_string(i + 1);
    if (ReadField(engine, tile, "Bloqueada") == "true") continue;
    if (ReadField(engine, tile, "Girado") == "true") {
      // If several unlocked tiles are face up, the one with the highest number is kept.
      turned = i;
    } else {
      open.push_back(i);
    }
  }
  if (open.empty()) return {};
  // The face-up tile is not in the open list, so it cannot be matched with itself. With Ficha3 up
  // showing Cara8, the first open tile with Cara8 is tapped. The other 20% of the time, or with no
  // match, a random open tile is turned.
  if (turned && random_.Value() < 0.8f) {
    for (const int i : open) {
      if (faces[static_cast<std::size_t>(i)] == faces[static_cast<std::size_t>(*turned)]) {
        return "tap-object Ficha" + std::to_string(i + 1);
      }
    }
  }
  return "tap-object Ficha" + std::to_string(open[static_cast<std::size_t>(random_.Range(0, static_cast<int>(open.size())))] + 1);
}

std::string SloppyHands::Next(SloppyGame& game) {
  if (!queued_.empty()) {
    std::string line = std::move(queued_.front());
    queued_.erase(queued_.begin());
    return line;
  }
  if (fingerDown_) return WhileHolding(game);
  const engine::Engine& e = game.engine();
  if (random_.Value() < (e.CurrentScene() == "bathroom" || e.CurrentScene() == "juegoparejas" ? 0.7f : 0.3f)) {
    if (std::string line = OnPurpose(game); !line.empty()) return line;
  }
  const std::string showing = ReadField(e, "TestAds", "showing").value_or("none");
  // An advert is answered 70% of the time; otherwise play goes on as if it were not there. Of the
  // answers 60% finish it, 25% skip it and 15% leave.
  if (showing != "none" && showing != "null" && random_.Value() < 0.7f) {
    const float roll = random_.Value();
    return roll < 0.6f ? "send TestAds Finish" : roll < 0.85f ? "send TestAds Skip" : "send TestAds Leave";
  }
  // The chance of each action is the gap between its limit and the one before: Escape lies between
  // 63 and 68, so 5%. Changing one limit also changes the share of the action after it.
  const float roll = random_.Value() * 100.0f;
  if (roll < 40.0f) {
    const std::vector<std::string> names = Pressable(e);
    if (!names.empty()) {
      return "tap-object " + names[static_cast<std::size_t>(random_.Range(0, static_cast<int>(names.size())))];
    }
    return "tap " + RandomPoint(e);
  }
  if (roll < 48.0f) return "tap " + RandomPoint(e);
  if (roll < 63.0f) return Press(game);
  if (roll < 68.0f) return "key Escape";
  if (roll < 75.0f) {
    return "tilt " + Seconds(random_.Range(-1.0f, 1.0f)) + " " + Seconds(random_.Range(-0.3f, 0.3f)) + " -1";
  }
  if (roll < 88.0f) return "wait " + Seconds(random_.Value() < 0.8f ? random_.Range(0.1f, 3.0f) : random_.Range(3.0f, 20.0f));
  if (roll < 92.0f) return "frames " + std::to_string(random_.Range(1, 10));
  if (roll < 95.0f) {
    // Back later with another purse: the room opens again on it.
    queued_.push_back("load-scene " + e.CurrentScene());
    // This line plays first and the queued reload after it, so the scene loads with the new purse
    // already stored.
    return "set-pref Monedas int " +
           std::to_string(kPurses[random_.Range(0, static_cast<int>(std::size(kPurses)))]);
  }
  if (roll < 97.0f) return "turn";  // on its side, or upright again
  return "type " + std::string(kNames[random_.Range(0, static_cast<int>(std::size(kNames)))]);
}

void SloppyHands::Undo(const std::string& line) {
  // The prefix covers both "down" and "down-object". The queue goes as well, because what a press
  // queued makes sense only with the finger down.
  if (line.starts_with("down")) {
    fingerDown_ = false;
    anchor_.reset();
    queued_.clear();
  }
  if (line == "up") fingerDown_ = true;
}

}  // namespace sloppy
