#include "platform/services/HouseAdService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Input.h"

namespace platform {

using Kind = engine::AdEvent::Kind;
using State = AdBook::State;

namespace {

glm::vec2 TopLeft(const engine::Input& input) {
  const glm::vec2 p = input.PointerPosition();
  return {p.x, static_cast<float>(input.ScreenHeight()) - p.y};
}

std::string Seconds(float s) { return std::to_string(static_cast<int>(std::ceil(std::max(s, 0.0f)))); }

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kInk{0.12f, 0.1f, 0.16f, 1.0f};

}  // namespace

HouseAdService::HouseAdService(HouseAdTimings timings, std::vector<HouseAdCard> cards, std::uint32_t seed,
                               LinkOpener openLink)
    : timings_(timings), cards_(std::move(cards)), random_(seed == 0 ? 1u : seed), openLink_(std::move(openLink)) {
  timings_.failRate = std::clamp(timings_.failRate, 0.0f, 1.0f);
  serviceTimer_ = timings_.loadSeconds;
  serviceCard_ = NextCard();
  untilInterstitial_ = std::max(timings_.firstInterstitialSeconds, 0.0f);
}

const HouseAdCard& HouseAdService::Card(std::size_t i) const {
  static const HouseAdCard kBlank{"Zuduvo", "", "Ver", "", nullptr, {0.3f, 0.5f, 0.9f, 1.0f}};
  return cards_.empty() ? kBlank : cards_[i % cards_.size()];
}

std::size_t HouseAdService::NextCard() { return nextCard_++; }

bool HouseAdService::Fails() {
  if (timings_.failRate <= 0.0f) return false;
  if (timings_.failRate >= 1.0f) return true;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < timings_.failRate;
}

engine::AdId HouseAdService::Create(engine::AdFormat format, const std::string& unitId, engine::AdListener listener) {
  return book_.Create(format, unitId, std::move(listener));
}

void HouseAdService::Load(engine::AdId id, const engine::AdRequest& request) {
  AdBook::Ad* ad = book_.Find(id);
  if (!ad || ad->state == State::Showing || ad->state == State::Loading) return;
  ad->request = request;
  ad->state = State::Loading;
  ad->timer = timings_.loadSeconds;
}

bool HouseAdService::IsLoaded(engine::AdId id) const {
  const AdBook::Ad* ad = book_.Find(id);
  return ad && ad->state == State::Loaded;
}

void HouseAdService::Show(engine::AdId id) {
  AdBook::Ad* ad = book_.Find(id);
  if (!ad) return;
  if (ad->format == engine::AdFormat::Banner) {
    ad->visible = true;
    return;
  }
  if (ad->state != State::Loaded || onScreen_.kind != Covering::None) return;
  ad->state = State::Showing;
  if (ad->format == engine::AdFormat::Interstitial) untilInterstitial_ = std::max(timings_.interstitialGapSeconds, 0.0f);
  onScreen_ = {ad->format == engine::AdFormat::Interstitial ? Covering::Interstitial : Covering::Video, id, ad->card};
  book_.Post(id, {Kind::Opened});
  if (ad->format == engine::AdFormat::RewardedVideo) book_.Post(id, {Kind::Started});
}

void HouseAdService::Hide(engine::AdId id) {
  if (AdBook::Ad* ad = book_.Find(id)) ad->visible = false;
}

void HouseAdService::Destroy(engine::AdId id) {
  // An advert taken away while on screen simply goes.
  if (onScreen_.ad == id && onScreen_.kind != Covering::ServiceVideo) onScreen_ = {};
  book_.Destroy(id);
}

bool HouseAdService::IsReady(std::string_view) const {
  return serviceVideo_ == State::Loaded && onScreen_.kind == Covering::None;
}

void HouseAdService::ShowVideo(const std::string&, engine::VideoCallback onResult) {
  if (!IsReady("")) {
    book_.PostVideo(std::move(onResult), engine::VideoResult::Failed);
    return;
  }
  serviceVideo_ = State::Idle;
  serviceCallback_ = std::move(onResult);
  onScreen_ = {Covering::ServiceVideo, 0, serviceCard_};
}

void HouseAdService::FinishLoads(float dt) {
  untilInterstitial_ = std::max(untilInterstitial_ - dt, 0.0f);
  for (AdBook::Ad& ad : book_.Ads()) {
    if (ad.state != State::Loading) continue;
    ad.timer -= dt;
    if (ad.timer > 0.0f) continue;
    // A failure answers at once; a full-screen advert that loaded too soon after the last
    // one is held back until the pace allows it.
    if (!ad.held && Fails()) {
      ad.state = State::Failed;
      book_.Post(ad.id, {Kind::FailedToLoad, "no house advert to show (simulated failure)"});
    } else if (ad.format == engine::AdFormat::Interstitial && untilInterstitial_ > 0.0f) {
      ad.held = true;
    } else {
      ad.held = false;
      ad.state = State::Loaded;
      ad.card = NextCard();
      book_.Post(ad.id, {Kind::Loaded});
    }
  }
  if (serviceVideo_ == State::Loading || serviceVideo_ == State::Failed) {
    serviceTimer_ -= dt;
    if (serviceTimer_ <= 0.0f) {
      if (Fails()) {
        serviceVideo_ = State::Failed;
        serviceTimer_ = timings_.retrySeconds;
      } else {
        serviceVideo_ = State::Loaded;
        serviceCard_ = NextCard();
      }
    }
  }
}

void HouseAdService::Close(bool watched) {
  const OnScreen ended = onScreen_;
  onScreen_ = {};
  if (ended.kind == Covering::ServiceVideo) {
    book_.PostVideo(std::move(serviceCallback_), watched ? engine::VideoResult::Finished : engine::VideoResult::Skipped);
    serviceCallback_ = nullptr;
    // The next one starts loading at once.
    serviceVideo_ = State::Loading;
    serviceTimer_ = timings_.loadSeconds;
    return;
  }
  if (AdBook::Ad* ad = book_.Find(ended.ad)) {
    ad->state = State::Idle;
    book_.Post(ad->id, {Kind::Closed});
  }
}

void HouseAdService::Open(const HouseAdCard& card, engine::AdId ad) {
  if (!card.url.empty() && openLink_) openLink_(card.url);
  if (ad != 0) book_.Post(ad, {Kind::LeftApplication});
}

bool HouseAdService::Advance(const engine::Input& input, float realSeconds) {
  const float dt = std::max(realSeconds, 0.0f);
  FinishLoads(dt);
  const glm::vec2 screen{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  layout_ = LayoutFor(engine::UiLayout::For(screen, input.Safe(), BannerHeight()),
                      engine::UiLayout::For(screen, input.Safe(), 0.0f));
  const Layout& l = layout_;
  const glm::vec2 p = TopLeft(input);
  const bool released = input.PointerUp();
  const bool back = input.KeyUp(engine::Key::Escape);

  bool covered = false;
  if (onScreen_.kind != Covering::None) {
    covered = true;
    bannerPressed_ = false;
    const bool video = onScreen_.kind != Covering::Interstitial;
    if (video && !onScreen_.watched) {
      onScreen_.elapsed += dt;
      if (onScreen_.elapsed >= timings_.videoSeconds) {
        onScreen_.watched = true;
        if (onScreen_.kind == Covering::Video) book_.Post(onScreen_.ad, {Kind::Rewarded, {}, 1.0, "video"});
      }
    }
    const bool canClose = !video || onScreen_.watched;
    const bool canSkip = video && !onScreen_.watched && onScreen_.elapsed >= timings_.skipAfterSeconds;
    if ((released && canClose && l.close.Contains(p)) || (back && canClose)) {
      Close(true);
    } else if ((released && canSkip && l.skip.Contains(p)) || (back && canSkip)) {
      Close(false);
    } else if (released && (video ? l.videoAction.Contains(p) : l.action.Contains(p) || l.art.Contains(p))) {
      Open(Card(onScreen_.card), onScreen_.kind == Covering::ServiceVideo ? 0 : onScreen_.ad);
    }
  } else {
    const AdBook::Ad* banner = nullptr;
    for (const AdBook::Ad& ad : book_.Ads()) {
      if (ad.format == engine::AdFormat::Banner && ad.visible && ad.state == State::Loaded) banner = &ad;
    }
    // A press on the banner is the banner's, not the game's, from its down frame to its up.
    if (banner && input.PointerDown() && l.banner.Contains(p)) bannerPressed_ = true;
    if (!banner) bannerPressed_ = false;
    covered = bannerPressed_;
    if (bannerPressed_ && released) {
      bannerPressed_ = false;
      if (l.banner.Contains(p)) {
        book_.Post(banner->id, {Kind::Opened});
        Open(Card(banner->card), banner->id);
        book_.Post(banner->id, {Kind::Closed});
      }
    }
  }
  book_.Deliver();
  return covered;
}

float HouseAdService::BannerHeight() const {
  for (const AdBook::Ad& ad : book_.Ads()) {
    if (ad.format == engine::AdFormat::Banner && ad.visible && ad.state == State::Loaded) {
      return engine::UiLayout::kBannerHeight;
    }
  }
  return 0.0f;
}

HouseAdService::Layout HouseAdService::LayoutFor(float w, float h) const {
  return LayoutFor(engine::UiLayout::For({w, h}, {}, BannerHeight()), engine::UiLayout::For({w, h}, {}, 0.0f));
}

HouseAdService::Layout HouseAdService::LayoutFor(const engine::UiLayout& withBanner, const engine::UiLayout& ui) const {
  // The cards are laid out in reference pixels of a 720x1280 frame (1280x640 when turned)
  // centred in the layout column, at the UI's one scale; the buttons at the column's top
  // corners and the progress bar along its bottom follow the column's edges on taller and
  // wider screens.
  const engine::GuiRect area = ui.AreaGui();
  const float s = ui.scale;
  const glm::vec2 reference = ui.Reference();
  const float frameX = area.x + (area.width - reference.x * s) * 0.5f;
  const float frameY = area.y + (area.height - reference.y * s) * 0.5f;
  const auto frame = [&](float x, float y, float width, float height) {
    return engine::GuiRect{frameX + x * s, frameY + y * s, width * s, height * s};
  };
  const auto fromTopRight = [&](float right, float y, float width, float height) {
    return engine::GuiRect{area.x + area.width - (right + width) * s, area.y + y * s, width * s, height * s};
  };
  Layout l;
  l.scale = s;
  l.screen = {0.0f, 0.0f, ui.screen.max.x, ui.screen.max.y};
  l.banner = withBanner.ToGui(withBanner.banner);
  l.landscape = ui.landscape;
  l.close = fromTopRight(20.0f, 20.0f, 110.0f, 110.0f);
  l.skip = fromTopRight(20.0f, 20.0f, 220.0f, 110.0f);
  l.countdown = {area.x + 30.0f * s, area.y + 30.0f * s, area.width - 300.0f * s, 90.0f * s};
  l.progress = {area.x, area.y + area.height - 24.0f * s, area.width, 24.0f * s};
  if (ui.landscape) {
    // A wide card left of the close button: the art on its left, the texts and the button
    // on its right. The video keeps the art and the texts where the card has them, in a band
    // between the top row (countdown, skip) and the progress bar, its button under the texts.
    l.card = frame(40.0f, 40.0f, 1060.0f, 560.0f);
    l.art = frame(90.0f, 120.0f, 420.0f, 420.0f);
    l.title = frame(560.0f, 120.0f, 500.0f, 90.0f);
    l.text = frame(560.0f, 220.0f, 500.0f, 160.0f);
    l.action = frame(600.0f, 420.0f, 420.0f, 110.0f);
    l.videoAction = {l.action.x, area.y + area.height - 190.0f * s, l.action.width, 110.0f * s};
    return l;
  }
  l.card = frame(40.0f, 150.0f, 640.0f, 980.0f);
  l.art = frame(120.0f, 270.0f, 480.0f, 480.0f);
  l.title = frame(80.0f, 770.0f, 560.0f, 90.0f);
  l.text = frame(80.0f, 860.0f, 560.0f, 120.0f);
  l.action = frame(150.0f, 1000.0f, 420.0f, 110.0f);
  l.videoAction = {l.action.x, area.y + area.height - 170.0f * s, l.action.width, 110.0f * s};
  return l;
}

void HouseAdService::Draw(engine::Gui& gui) const {
  const Layout& l = layout_;
  if (onScreen_.kind == Covering::Interstitial) {
    DrawCard(gui, l);
  } else if (onScreen_.kind != Covering::None) {
    DrawVideo(gui, l);
  } else {
    DrawBanner(gui, l);
  }
}

void HouseAdService::DrawBanner(engine::Gui& gui, const Layout& l) const {
  for (const AdBook::Ad& ad : book_.Ads()) {
    if (ad.format != engine::AdFormat::Banner || !ad.visible || ad.state != State::Loaded) continue;
    // Shown by the game during this frame, after the layout was made without its strip: it
    // appears on the next frame, with the strip the rest of the UI then makes room for, never
    // as its texts squeezed into no height.
    if (l.banner.height <= 0.0f) return;
    const HouseAdCard& card = Card(ad.card);
    // The whole strip is the banner's button; the drawn one only says what a tap does.
    const float u = l.banner.height / engine::UiLayout::kBannerHeight;
    const float x = l.banner.x;
    const float y = l.banner.y;
    gui.style.background = card.color;
    gui.Box(l.banner);
    if (card.art) gui.DrawTexture({x + 10.0f * u, y + 10.0f * u, 80.0f * u, 80.0f * u}, card.art);
    gui.style.fontSize = static_cast<int>(34.0f * u);
    gui.style.textColor = kWhite;
    gui.Label({x + 110.0f * u, y + 12.0f * u, l.banner.width - 300.0f * u, 50.0f * u}, card.title);
    gui.style.fontSize = static_cast<int>(22.0f * u);
    gui.Label({x + 110.0f * u, y + 56.0f * u, l.banner.width - 300.0f * u, 40.0f * u}, "Anuncio");
    gui.style.background = kWhite;
    gui.style.textColor = kInk;
    gui.style.fontSize = static_cast<int>(28.0f * u);
    gui.Box({x + l.banner.width - 180.0f * u, y + 20.0f * u, 160.0f * u, 60.0f * u}, card.action);
    return;
  }
}

void HouseAdService::DrawCard(engine::Gui& gui, const Layout& l) const {
  const HouseAdCard& card = Card(onScreen_.card);
  const float u = l.scale;
  gui.style.background = {0.03f, 0.03f, 0.08f, 0.94f};
  gui.Box(l.screen);
  gui.style.background = card.color;
  gui.Box(l.card);
  gui.style.fontSize = static_cast<int>(26.0f * u);
  gui.style.textColor = kWhite;
  gui.Label({l.card.x + 30.0f * u, l.card.y + 30.0f * u, 200.0f * u, 50.0f * u}, "Anuncio");
  if (card.art) gui.DrawTexture(l.art, card.art);
  gui.style.fontSize = static_cast<int>(54.0f * u);
  gui.Label(l.title, card.title);
  gui.style.fontSize = static_cast<int>(32.0f * u);
  gui.Label(l.text, card.text);
  gui.style.background = kWhite;
  gui.style.textColor = kInk;
  gui.style.fontSize = static_cast<int>(44.0f * u);
  gui.Button(l.action, card.action);
  gui.style.background = {1.0f, 1.0f, 1.0f, 0.25f};
  gui.style.textColor = kWhite;
  gui.style.fontSize = static_cast<int>(48.0f * u);
  gui.Button(l.close, "X");
}

void HouseAdService::DrawVideo(engine::Gui& gui, const Layout& l) const {
  const HouseAdCard& card = Card(onScreen_.card);
  const float u = l.scale;
  const float width = l.screen.width;
  const float middle = l.progress.y - (l.progress.y - l.close.y) * 0.5f;
  gui.style.background = {0.0f, 0.0f, 0.0f, 1.0f};
  gui.Box(l.screen);
  // The "video": the card's picture drifting and breathing as the seconds pass.
  const float t = onScreen_.elapsed;
  const float side = l.art.width * (1.0f + 0.08f * std::sin(t * 2.0f));
  const float dx = 40.0f * u * std::sin(t * 0.9f);
  if (l.landscape) {
    // The band from under the top row to over the progress bar; the picture breathes in its
    // left part, the texts stand right of it above the button.
    const float bandTop = l.close.y + l.close.height + 10.0f * u;
    const float bandBottom = l.progress.y - 10.0f * u;
    const float mid = (bandTop + bandBottom) * 0.5f;
    gui.style.background = card.color;
    gui.Box({0.0f, bandTop, width, bandBottom - bandTop});
    if (card.art) {
      gui.DrawTexture({l.art.x + l.art.width * 0.5f - side * 0.5f + dx, mid - side * 0.5f, side, side}, card.art);
    }
    gui.style.textColor = kWhite;
    gui.style.fontSize = static_cast<int>(54.0f * u);
    gui.Label({l.title.x, bandTop + 30.0f * u, l.title.width, 90.0f * u}, card.title);
    gui.style.fontSize = static_cast<int>(32.0f * u);
    gui.Label({l.text.x, bandTop + 120.0f * u, l.text.width, 140.0f * u}, card.text);
  } else {
    const float top = middle - side * 0.5f - 80.0f * u;
    gui.style.background = card.color;
    gui.Box({0.0f, top - 40.0f * u, width, side + 80.0f * u});
    if (card.art) gui.DrawTexture({l.art.x + l.art.width * 0.5f - side * 0.5f + dx, top, side, side}, card.art);
    gui.style.textColor = kWhite;
    gui.style.fontSize = static_cast<int>(54.0f * u);
    gui.Label({l.title.x, top + side + 70.0f * u, l.title.width, 90.0f * u}, card.title);
    gui.style.fontSize = static_cast<int>(32.0f * u);
    gui.Label({l.text.x, top + side + 160.0f * u, l.text.width, 120.0f * u}, card.text);
  }

  gui.style.fontSize = static_cast<int>(38.0f * u);
  if (onScreen_.watched) {
    gui.Label(l.countdown, "¡Recompensa conseguida!");
    gui.style.background = {1.0f, 1.0f, 1.0f, 0.25f};
    gui.style.fontSize = static_cast<int>(48.0f * u);
    gui.Button(l.close, "X");
  } else {
    gui.Label(l.countdown, "Recompensa en " + Seconds(timings_.videoSeconds - t) + " s");
    gui.style.background = {1.0f, 1.0f, 1.0f, 0.25f};
    if (t >= timings_.skipAfterSeconds) {
      gui.Button(l.skip, "Saltar");
    } else {
      gui.style.fontSize = static_cast<int>(30.0f * u);
      gui.Box(l.skip, "Saltar en " + Seconds(timings_.skipAfterSeconds - t));
    }
  }
  const float progress = timings_.videoSeconds > 0.0f ? std::clamp(t / timings_.videoSeconds, 0.0f, 1.0f) : 1.0f;
  gui.style.background = {0.3f, 0.3f, 0.3f, 1.0f};
  gui.Box(l.progress);
  gui.style.background = {1.0f, 0.8f, 0.2f, 1.0f};
  gui.Box({l.progress.x, l.progress.y, l.progress.width * progress, l.progress.height});
  gui.style.background = kWhite;
  gui.style.textColor = kInk;
  gui.style.fontSize = static_cast<int>(40.0f * u);
  gui.Button(l.videoAction, card.action);
}

}  // namespace platform
