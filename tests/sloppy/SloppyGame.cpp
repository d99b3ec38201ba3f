/*
 * Runs one whole game inside the test process, drives it by script lines and lets a test look into
 * it. The constructor wires the session to a store in memory, installs services, adverts and
 * runner, and starts the scene. After that Run parses each line and hands it to the runner, whose
 * frames move the engine on. The free functions at the end only read: fields of live behaviours
 * and integers in a pref map.
 */
#include "tests/sloppy/SloppyGame.h"

#include <cmath>
#include <sstream>

#include "app/RunGame.h"
#include "engine/Behaviour.h"
#include "engine/NumberText.h"
#include "platform/headless/ScriptParser.h"
#include "scenes/SceneOrder.h"

namespace sloppy {

namespace {

// Hands every load and save to the backend the game keeps, so its saved state can be read
// while the game runs.
class Forwarding : public engine::PrefsBackend {
 public:
  // Holds only a reference, so the target must outlive the session. SloppyGame declares saved_
  // before session_ for this reason: members are destroyed in reverse order.
  explicit Forwarding(engine::MemoryPrefsBackend& target) : target_(target) {}
  engine::PrefMap Load() override { return target_.Load(); }
  bool Save(const engine::PrefChanges& changes) override { return target_.Save(changes); }

 private:
  engine::MemoryPrefsBackend& target_;
};

app::GameOptions OptionsFor(const GameStart& start, const std::filesystem::path& dataFolder) {
  app::GameOptions options;
  options.headless = true;
  options.seed = start.seed;
  options.scene = start.scene;
  options.startUtc = start.startUtc;
  options.dataDir = dataFolder;
  return options;
}

}  // namespace

std::string GameStart::ScriptHeader() const {
  std::ostringstream line;
  // Without std::fixed the default start time would be written as 1.8e+09, and other start times
  // would lose their last digits.
  line << "#! --scene " << scene << " --seed " << seed << " --start-utc " << std::fixed << startUtc;
  return line.str();
}

SloppyGame::SloppyGame(const GameStart& start, const std::filesystem::path& dataFolder)
    : session_(scenes::BuildSceneOrder(), OptionsFor(start, dataFolder),
               [this](engine::Log&) { return std::make_unique<Forwarding>(saved_); }) {
  const app::GameOptions options = OptionsFor(start, dataFolder);
  engine::Engine& e = session_.engine();
  app::ApplyRunSettings(e, options, dataFolder);
  services_ = std::make_unique<app::RunServices>(e, dataFolder);
  ads_.Install(e);
  runner_ = std::make_unique<platform::HeadlessRunner>(e, platform::HeadlessSettings{options.frameTime, start.startUtc, {}, {}});
  session_.Start(start.scene);
  ads_.AddTestControl(e);
}

SloppyGame::~SloppyGame() {
  // The runner goes first (the engine's clock points into it), then the services it used.
  runner_.reset();
  // Left to the member order, ads_ would be destroyed before the services. This reset lets the
  // services go while ads_ and the session still exist.
  services_.reset();
}

platform::HeadlessRunner::Result SloppyGame::Run(std::string_view line) {
  platform::ScriptLine parsed = platform::ParseScriptLine(line, 1);
  // A refused line runs no frame, so Table::Play sees an unchanged frame count and treats the line
  // as having had no effect.
  if (!parsed.command) {
    return {platform::HeadlessRunner::Outcome::Failed, "bad line \"" + std::string(line) + "\": " + parsed.error};
  }
  return runner_->Run(*parsed.command);
}

std::vector<engine::Log::Line> SloppyGame::TakeNewLines() {
  const std::vector<engine::Log::Line>& lines = engine().log().Lines();
  std::vector<engine::Log::Line> fresh;
  // A cleared log starts again from its first line.
  if (logRead_ > lines.size()) logRead_ = 0;
  // With logRead_ at 5 and 8 lines in the log, this copies the last 3 and the next call starts
  // from 8.
  fresh.assign(lines.begin() + static_cast<std::ptrdiff_t>(logRead_), lines.end());
  logRead_ = lines.size();
  return fresh;
}

std::optional<std::string> ReadField(const engine::Engine& engine, std::string_view object, std::string_view field) {
  std::vector<engine::Behaviour*> candidates;
  // An object's name wins over a class name. If the object exists but none of its behaviours has
  // the field, the class is not tried.
  if (const engine::GameObject* o = engine.Find(object)) {
    candidates = o->GetComponents<engine::Behaviour>();
  } else if (engine::Behaviour* b = engine.FindBehaviour(object)) {
    candidates.push_back(b);
  }
  for (const engine::Behaviour* b : candidates) {
    if (const engine::FieldTableBase* fields = b->Fields()) {
      if (std::optional<std::string> value = fields->Read(*b, field)) return value;
    }
  }
  return std::nullopt;
}

std::optional<long long> ReadNumberField(const engine::Engine& engine, std::string_view object,
                                         std::string_view field) {
  const std::optional<std::string> text = ReadField(engine, object, field);
  double value = 0.0;
  // Text that is no number, infinities and NaN all end here, since llround has no usable result
  // for the last two.
  if (!text || !engine::ReadNumber(*text, value) || !std::isfinite(value)) return std::nullopt;
  return static_cast<long long>(std::llround(value));
}

std::optional<long long> StoredInt(const engine::PrefMap& map, std::string_view key) {
  const auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  // The stored type must match: a value held as another type counts as absent and is not
  // converted.
  if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
  return std::nullopt;
}

}  // namespace sloppy
