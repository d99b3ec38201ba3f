#include "app/AdProviders.h"

#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "platform/services/AdSettings.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/ScriptedAdService.h"
#include "platform/services/TestAdControl.h"
#include "scenes/content/AdCardArt.h"

namespace app {

namespace {

// A setting placed inside a link as one value: anything but the unreserved bytes is
// percent-escaped, so it cannot change the link's shape.
std::string Escape(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(ch);
    } else {
      out += {'%', kHex[c >> 4], kHex[c & 0x0F]};
    }
  }
  return out;
}

bool PlainHost(const std::string& host) {
  if (host.empty()) return false;
  for (const char ch : host) {
    const auto c = static_cast<unsigned char>(ch);
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == ':';
    if (!ok) return false;
  }
  return true;
}

// The house adverts: the same outbound links the start menu opens.
std::vector<platform::HouseAdCard> HouseCards(const engine::Settings& s) {
  std::vector<platform::HouseAdCard> cards;
  cards.push_back({"¡Valora Zuduvo!", "¿Te gusta cuidar de tu mascota? Cuéntaselo a todos.", "Valorar",
                   "market://details?id=" + Escape(s.Get(ajustes::kAppPackageId)), content::RateCardArt(),
                   {0.95f, 0.55f, 0.2f, 1.0f}});
  const std::string& store = s.Get(ajustes::kStoreHost);
  cards.push_back({"Más juegos", "Descubre los otros juegos del estudio.", "Ver juegos",
                   PlainHost(store) ? "https://" + store + "/store/apps/dev?id=" + Escape(s.Get(ajustes::kDeveloperId))
                                    : std::string(),
                   content::MoreGamesCardArt(), {0.45f, 0.3f, 0.75f, 1.0f}});
  const std::string& video = s.Get(ajustes::kVideoHost);
  cards.push_back({"Nuestros vídeos", "Trucos y novedades en nuestro canal.", "Ver canal",
                   PlainHost(video) ? "https://" + video + "/user/" + Escape(s.Get(ajustes::kVideoChannel))
                                    : std::string(),
                   content::ChannelCardArt(), {0.85f, 0.3f, 0.3f, 1.0f}});
  return cards;
}

}  // namespace

AdProviders::~AdProviders() {
  if (engine_) engine_->SetAdService(nullptr);
}

void AdProviders::Install(engine::Engine& engine) {
  engine_ = &engine;
  const std::string& choice = engine.settings().Get(platform::kAdProvider);
  if (choice == "house") {
    engine::Engine* e = &engine;
    service_ = std::make_unique<platform::HouseAdService>(
        platform::ReadHouseAdTimings(engine.settings(), engine.log()), HouseCards(engine.settings()), 1u,
        [e](const std::string& url) { e->urlOpener().Open(url); });
  } else if (choice == "test") {
    auto scripted = std::make_unique<platform::ScriptedAdService>();
    scripted_ = scripted.get();
    service_ = std::move(scripted);
  } else {
    if (choice != "none") {
      engine.log().Error("settings: ad_provider = \"" + choice + "\" is not house, test or none; no adverts");
    }
    service_.reset();
  }
  engine.SetAdService(service_.get());
}

void AdProviders::AddTestControl(engine::Engine& engine) {
  if (!scripted_) return;
  engine::GameObject& o = engine.CreateObject(std::string(platform::TestAdControl::kObjectName));
  o.KeepAcrossLoads();
  o.AddComponent<platform::TestAdControl>().service = scripted_;
}

}  // namespace app
