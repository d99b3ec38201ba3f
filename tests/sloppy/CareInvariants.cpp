/*
 * Takes a snapshot of a running game after a script line and compares it with the snapshot before,
 * naming a rule the line broke. Observation::Of gathers the snapshot from the store, the last save
 * and the fields of the scene's objects. AfterLine passes it through the checks in a fixed order,
 * stops at the first violation, and then brings its memory up to date: the needs the pet felt, the
 * press on the creature, the room's floor and the pairs purse. That update has to follow the
 * checks, since they judge the line against the state before it. Lines must therefore arrive in
 * order and without gaps.
 */
#include "tests/sloppy/CareInvariants.h"

#include <algorithm>

namespace sloppy {

namespace {

// The creature's object in each room that shows one.
constexpr std::string_view kCreatures[] = {"criatura", "criaturacocina", "criaturabanio",
                                           "criaturahabita", "criaturarealidad", "criaturajump"};

// A care room, the need it cares for, and where the room shows that need.
struct CareRoom {
  std::string_view scene;
  std::size_t need;  // index in kNeeds
  std::string_view object;
  // Read by name from `object`. The kitchen's value sits on "Interface" rather than on the
  // creature, which is why a room names both.
  std::string_view field;
  std::string_view what;
};
// The numbers are positions in kNeeds, so 1 is "Comida", 2 "Suciedad" and 3 "Suenio". Reordering
// kNeeds without changing them would make a room guard the wrong need.
constexpr CareRoom kCareRooms[] = {
    {"cocina", 1, "Interface", "Comida", "the kitchen lowered fullness"},
    {"bathroom", 2, "criaturabanio", "Suciedad", "the bathroom lowered cleanliness"},
    {"habitacion", 3, "criaturahabita", "Suenio", "the bedroom lowered rest"},
};
// Positions in kNeeds as well, tied to its order like the table above.
constexpr std::size_t kEstado = 0;
constexpr std::size_t kEnfermo = 4;

// The pointer leads into the constant table, so it stays valid. Null means the scene is no care
// room, and callers use that as their test.
const CareRoom* CareRoomOf(std::string_view scene) {
  for (const CareRoom& room : kCareRooms) {
    if (room.scene == scene) return &room;
  }
  return nullptr;
}

// Scenes where the purse may rise without a reward in the log. Purse asks this of the scene before
// the line and the one after, so a payout on the line that leaves still counts.
bool IsMinigame(std::string_view scene) { return scene == "juegoparejas" || scene == "Jumpgame"; }

std::string Text(const std::optional<long long>& v) { return v ? std::to_string(*v) : std::string("absent"); }

// What the room shows wins over the store, which stands in when nothing is shown. With neither,
// the result is empty and Care skips the comparison.
std::optional<long long> CareValue(const CareRoom& room, const Observation& o) {
  if (o.shown[room.need]) return o.shown[room.need];
  return o.stored[room.need];
}

}  // namespace

// Optionals stay empty for what the scene does not have, and the checks skip an empty value
// instead of taking it for 0.
Observation Observation::Of(SloppyGame& game) {
  Observation o;
  const engine::Engine& e = game.engine();
  o.scene = e.CurrentScene();
  o.gameSeconds = game.GameSeconds();
  // A key that is missing or holds another type than a 32-bit integer reads as absent.
  const auto memory = [&game](std::string_view key) -> std::optional<long long> {
    const engine::PrefValue* v = game.prefs().Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? std::optional<long long>(*i) : std::nullopt;
  };
  std::string_view creature;
  // The first name found is used and the search ends. When none is found, no need is read from a
  // creature.
  for (std::string_view name : kCreatures) {
    if (e.Find(name)) {
      creature = name;
      break;
    }
  }
  for (std::size_t i = 0; i < kNeeds.size(); ++i) {
    o.stored[i] = memory(kNeeds[i]);
    if (!creature.empty()) o.shown[i] = ReadNumberField(e, creature, kNeeds[i]);
  }
  // Has to come after the loop above, so that the room's own field replaces the creature's: in
  // "cocina", Interface.Comida overrides what criaturacocina gave. If the field cannot be read,
  // the creature's value stays.
  if (const CareRoom* room = CareRoomOf(o.scene)) {
    if (std::optional<long long> v = ReadNumberField(e, room->object, room->field)) o.shown[room->need] = v;
  }
  o.purse = memory("Monedas");
  // Read from the save and not from memory, so that Purse can tell a payout that was written out
  // from one held in memory alone.
  o.savedPurse = StoredInt(game.Saved(), "Monedas");
  o.pairsGameScore = ReadNumberField(e, "gamemanager", "PuntosPartida");
  // Without a manager the id stays 0, which Purse takes as "no deal seen yet".
  if (const engine::Behaviour* manager = e.FindBehaviour("gamemanager")) {
    o.pairsGame = manager->gameObject().Id();
    // The score falls due at exactly 10 "Aciertos", or as soon as "Saliendo" reads true, whatever
    // the count.
    o.pairsOwesScore = ReadNumberField(e, "gamemanager", "Aciertos") == 10 ||
                       ReadField(e, "gamemanager", "Saliendo") == "true";
  }
  for (std::size_t i = 0; i < kFoods.size(); ++i) {
    o.foodStocks[i] = memory(kFoods[i]).value_or(0);
    o.foodStock += o.foodStocks[i];
    o.foodInFlight[i] = ReadNumberField(e, kFoods[i], "Mueve").value_or(0) != 0;
  }
  o.advertShowing = ReadField(e, "TestAds", "showing").value_or("none");
  return o;
}

// What the game shows before its first frame may still be a class-wide value of an earlier
// game in this process (the rooms reset theirs as they start), so the first line sets the floors.
CareInvariants::CareInvariants(const Observation& start) : before_(start) {
  // With no shown needs to compare against, the petting and medicine checks cannot fire on the
  // first line. The stored needs and the purse are kept.
  before_.shown = {};
  before_.pairsGameScore.reset();
  // An id of 0 keeps the first deal seen from being taken for a new deal that ended an earlier
  // one.
  before_.pairsGame = 0;
  before_.pairsOwesScore = false;
  before_.foodInFlight = {};
  if (start.scene == "juegoparejas") pairsPurseAtEntry_ = start.purse.value_or(0);
}

// Starts the records of one visit afresh. AfterLine calls it after the checks, so the line that
// enters a room is still judged by the records of the visit before.
void CareInvariants::EnterScene(const Observation& now, std::string_view from) {
  careFloor_.reset();
  // Opened from the main room, a care room starts from what the pet felt there, less a decay
  // step that may fall on the line that leaves; from then on its need only rises.
  if (const CareRoom* room = CareRoomOf(now.scene); room && from == "principal" && felt_[room->need]) {
    // A need felt at 63 gives a floor of 62. The floor stays unset when the room was opened any
    // other way, and Care then takes the first value it sees.
    careFloor_ = *felt_[room->need] - 1;
  }
  pairsPurseAtEntry_.reset();
  // Goes back to 0 together with the entry purse, because it counts coins from that purse upwards.
  pairsOwed_ = 0;
  if (now.scene == "juegoparejas") pairsPurseAtEntry_ = now.purse.value_or(0);
}

// Returns one violation at most. A check that is skipped because an earlier one failed also skips
// its own records, such as careFloor_, purseEdited_ or lastFullWash_, while the updates at the end
// run either way.
std::optional<Violation> CareInvariants::AfterLine(std::string_view line, const Observation& now,
                                                   const std::vector<engine::Log::Line>& lines) {
  std::optional<Violation> found;
  for (const engine::Log::Line& l : lines) {
    if (l.level == engine::Log::Level::Error) {
      found = Violation{"no error line", "the log says: " + l.text, "# (a replay fails on the error line itself)"};
      break;
    }
  }
  if (!found) found = Ranges(now);
  if (!found) found = Purse(line, now, lines);
  if (!found) found = OneFoodOneWash(now, lines);
  // A scene loaded by the script is the game opened again there: it starts from the store.
  const bool reopened = line.starts_with("load-scene");
  // An empty `from` matches no scene, so after a load Care compares nothing.
  if (!found) found = Care(now, reopened ? "" : before_.scene, line);

  if (now.scene == "principal") {
    for (std::size_t i = 0; i < kNeeds.size(); ++i) {
      // A need the main room does not show keeps its last felt value. This runs after Care, which
      // on the line that leaves needs the value felt before it.
      if (now.shown[i]) felt_[i] = now.shown[i];
    }
  }
  // Noted after the checks, so the pressing line itself is not judged as petting but the next one
  // is. Pressing anything else ends the petting.
  if (line.starts_with("down")) pointerOnCreature_ = line == "down-object criatura";
  if (line == "up" || now.scene != before_.scene) pointerOnCreature_ = false;
  // A load counts as entering even when the scene keeps its name. This reads the old
  // before_.scene, so it must come before the assignment below.
  if (reopened || now.scene != before_.scene) EnterScene(now, reopened ? "" : before_.scene);
  before_ = now;
  return found;
}

std::optional<Violation> CareInvariants::Ranges(const Observation& now) const {
  for (std::size_t i = 0; i < kNeeds.size(); ++i) {
    for (const auto& [where, value] : {std::pair{"stored", now.stored[i]}, std::pair{"shown", now.shown[i]}}) {
      if (value && (*value < 0 || *value > 100)) {
        // The check expects the nearest bound: 101 gives 100, and -1 gives 0.
        const long long bound = *value < 0 ? 0 : 100;
        return Violation{"need in range",
                         std::string(kNeeds[i]) + " " + where + " " + std::to_string(*value) + " is outside 0..100",
                         "expect-pref " + std::string(kNeeds[i]) + " " + std::to_string(bound)};
      }
    }
  }
  return std::nullopt;
}

std::optional<Violation> CareInvariants::Care(const Observation& now, std::string_view from, std::string_view line) {
  // The pet was already in this room before the line, so EnterScene or an earlier line has had the
  // chance to set the floor.
  if (const CareRoom* room = CareRoomOf(now.scene); room && now.scene == from) {
    const std::optional<long long> value = CareValue(*room, now);
    if (value && careFloor_ && *value < *careFloor_) {
      return Violation{"care never lowers its need",
                       std::string(room->what) + ": " + std::string(kNeeds[room->need]) + " " +
                           std::to_string(*value) + " after " + std::to_string(*careFloor_),
                       "expect-field " + std::string(room->object) + "." + std::string(room->field) + " " +
                           std::to_string(*careFloor_)};
    }
    // The floor only climbs here. Entered at a floor of 62 and then showing 65, the room is held
    // to 65, and 64 on a later line breaks the rule.
    if (value) careFloor_ = std::max(careFloor_.value_or(*value), *value);
  } else if (const CareRoom* entered = CareRoomOf(now.scene); entered && from == "principal") {
    // The line that opened the room from the main room: it shows at least what the pet felt.
    const std::optional<long long> value = CareValue(*entered, now);
    // careFloor_ is not set for this room until EnterScene runs, so the entering line is measured
    // against the felt value directly: felt 63 allows 62 but not 61.
    const std::optional<long long> felt = felt_[entered->need];
    // A decay step of the main room (one point) may fall on the very line that leaves it.
    if (value && felt && *value < *felt - 1) {
      return Violation{"care never lowers its need",
                       std::string(entered->scene) + " opened from the main room shows " +
                           std::string(kNeeds[entered->need]) + " " + std::to_string(*value) +
                           " where the pet felt " + std::to_string(*felt),
                       "expect-field " + std::string(entered->object) + "." + std::string(entered->field) + " " +
                           std::to_string(*felt)};
    }
  }
  if (now.scene == "principal" && from == "principal") {
    // Sickness may rise on other lines; just the tap on the medicine is held to this. An unchanged
    // value passes.
    if (line == "tap-object BotonMedicina" && now.shown[kEnfermo] && before_.shown[kEnfermo] &&
        *now.shown[kEnfermo] > *before_.shown[kEnfermo]) {
      return Violation{"care never lowers its need",
                       "medicine raised sickness from " + Text(before_.shown[kEnfermo]) + " to " +
                           Text(now.shown[kEnfermo]),
                       "expect-field criatura.Enfermo " + Text(before_.shown[kEnfermo])};
    }
    if (pointerOnCreature_ && now.shown[kEstado] && before_.shown[kEstado] &&
        *now.shown[kEstado] < *before_.shown[kEstado]) {
      return Violation{"care never lowers its need",
                       "petting lowered mood from " + Text(before_.shown[kEstado]) + " to " + Text(now.shown[kEstado]),
                       "expect-field criatura.Estado " + Text(before_.shown[kEstado])};
    }
  }
  return std::nullopt;
}

std::optional<Violation> CareInvariants::Purse(std::string_view line, const Observation& now,
                                               const std::vector<engine::Log::Line>& lines) {
  for (const auto& [where, value] : {std::pair{"in the store", now.purse}, std::pair{"as saved", now.savedPurse}}) {
    if (value && *value < 0) {
      return Violation{"purse never negative", std::string("Monedas ") + where + " is " + std::to_string(*value),
                       "expect-pref Monedas 0"};
    }
  }
  // A purse set by hand holds until the room opens again on it (a room may keep its own count).
  if (line.starts_with("set-pref") || line.starts_with("delete-pref")) purseEdited_ = true;
  // An edit to any key sets the flag, not just one to "Monedas". Until a load, and on the load's
  // own line too, the checks below are skipped and the pairs baseline follows the edited purse.
  if (purseEdited_) {
    if (line.starts_with("load-scene")) purseEdited_ = false;
    if (now.scene == "juegoparejas") pairsPurseAtEntry_ = now.purse.value_or(0);
    return std::nullopt;
  }
  const bool rewarded = std::any_of(lines.begin(), lines.end(), [](const engine::Log::Line& l) {
    return l.text.find("Granting the user a reward") != std::string::npos;
  });
  // A store without a purse before the line marks the first run, so going from nothing to 5002
  // needs no payout.
  const bool firstRun = !before_.purse.has_value();
  const bool inMinigame = IsMinigame(now.scene) || IsMinigame(before_.scene);
  const long long was = before_.purse.value_or(0);
  const long long is = now.purse.value_or(0);
  if (is > was && !firstRun && !rewarded && !inMinigame) {
    return Violation{"purse rises only with a payout",
                     "Monedas rose from " + std::to_string(was) + " to " + std::to_string(is) + " in " + now.scene,
                     "expect-pref Monedas " + std::to_string(was)};
  }
  // Both sides are optionals, so a purse missing from the save fails here as well.
  if (is > was && (rewarded || inMinigame) && now.savedPurse != now.purse) {
    return Violation{"a payout is saved at once",
                     "Monedas " + std::to_string(is) + " paid in " + now.scene + " but the saved purse is " +
                         Text(now.savedPurse) + " (a crash now loses the payout)",
                     "# a `kill` here, then a start on the same data folder: expect-pref Monedas " +
                         std::to_string(is)};
  }
  // Pairs: a game won or being left pays its score once, whichever way it then ends.
  if (before_.scene == "juegoparejas" && pairsPurseAtEntry_ && !line.starts_with("load-scene")) {
    // Coins gained since the room opened, over all its games. With 100 at entry and 20 paid by the
    // first game, a second game of score 10 should bring this to 30, a purse of 130.
    const long long paid = is - *pairsPurseAtEntry_;
    // Taken from before the line, because leaving or dealing again replaces the game whose score
    // is due.
    const long long score = before_.pairsGameScore.value_or(0);
    const bool newDeal = now.scene == "juegoparejas" && now.pairsGame != before_.pairsGame && before_.pairsGame != 0;
    const std::string check = "expect-pref Monedas " + std::to_string(*pairsPurseAtEntry_ + pairsOwed_ + score);
    if (newDeal || now.scene != "juegoparejas") {
      // The game seen last is over. Not yet won nor left (the pause menu's ways out), it may
      // pay its score as it goes, or nothing.
      const bool ok = before_.pairsOwesScore ? paid == pairsOwed_ + score
                                             : paid == pairsOwed_ || paid == pairsOwed_ + score;
      if (!ok) {
        return Violation{"a game pays its score once",
                         std::string(before_.pairsOwesScore ? "a won or left" : "an unfinished") +
                             " pairs game of score " + std::to_string(score) + " ended (" +
                             (newDeal ? std::string("a new deal") : "to " + now.scene) + ") having paid " +
                             std::to_string(paid - pairsOwed_),
                         check};
      }
      // Records what was really paid, so an unfinished game that paid nothing is not expected to
      // pay later.
      pairsOwed_ = paid;
    } else if (paid > pairsOwed_ + now.pairsGameScore.value_or(0)) {
      // While a game still runs, paying less than its score so far is no violation, but paying
      // more is.
      return Violation{"a game pays its score once",
                       "the pairs paid " + std::to_string(paid - pairsOwed_) + " for a score of " +
                           std::to_string(now.pairsGameScore.value_or(0)),
                       check};
    }
  }
  return std::nullopt;
}

std::optional<Violation> CareInvariants::OneFoodOneWash(const Observation& now,
                                                        const std::vector<engine::Log::Line>& lines) {
  // Both snapshots must be of the kitchen, since a stock change across a room change says nothing
  // about a tap.
  if (now.scene == "cocina" && before_.scene == "cocina") {
    for (std::size_t i = 0; i < kFoods.size(); ++i) {
      // The flight flag comes from before the line. The tap that launches a food lowers its stock
      // while that flag is still false, so it passes.
      if (!before_.foodInFlight[i] || now.foodStocks[i] >= before_.foodStocks[i]) continue;
      return Violation{"one tap, one food",
                       std::string(kFoods[i]) + " was eaten again while on its way (stock " +
                           std::to_string(before_.foodStocks[i]) + " to " + std::to_string(now.foodStocks[i]) + ")",
                       "expect-pref " + std::string(kFoods[i]) + " " + std::to_string(before_.foodStocks[i])};
    }
  }
  for (const engine::Log::Line& l : lines) {
    if (l.text != "Lavado total") continue;
    // Refilling the tub alone takes longer than this, so two washes closer together are one bath.
    if (now.gameSeconds - lastFullWash_ < 10.0) {
      // A creature of even genes takes 1 sickness from a wash.
      return Violation{"a bath counts one full wash",
                       "a second full wash within " + std::to_string(now.gameSeconds - lastFullWash_) + " s",
                       "expect-pref Enfermo " + std::to_string(std::min(sicknessBeforeWash_ + 1, 100LL))};
    }
    // Updated inside the loop, so two wash lines written by the same script line are 0 s apart and
    // fail.
    lastFullWash_ = now.gameSeconds;
    // Kept for the check of a later violation, which expects one more than this, capped at 100: 30
    // gives 31.
    sicknessBeforeWash_ = before_.stored[kEnfermo].value_or(0);
  }
  return std::nullopt;
}

// Needs no earlier lines, which is why it is static. AfterLine does not call it; the caller
// decides when a reload has just happened. A need missing on either side is skipped.
std::optional<Violation> CareInvariants::ReloadShowsStore(const Observation& now) {
  if (now.scene != "principal") return std::nullopt;
  for (std::size_t i = 0; i < kNeeds.size(); ++i) {
    if (now.stored[i] && now.shown[i] && *now.stored[i] != *now.shown[i]) {
      return Violation{"the main room shows the stored needs",
                       std::string(kNeeds[i]) + ": stored " + std::to_string(*now.stored[i]) + ", shown " +
                           std::to_string(*now.shown[i]),
                       "expect-field criatura." + std::string(kNeeds[i]) + " " + std::to_string(*now.stored[i])};
    }
  }
  return std::nullopt;
}

}  // namespace sloppy
