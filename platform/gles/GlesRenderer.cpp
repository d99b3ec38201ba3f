#include "platform/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "platform/gles/EmbeddedFont.h"
#include "platform/gles/SphereOnScreen.h"

namespace platform {

namespace {

// Dead textures and meshes are released this often (frames).
constexpr long kSweepInterval = 120;
// GUI text sits this far inside its box.
constexpr float kGuiPadding = 4.0f;

TopLeftRect FromBottomLeft(const engine::RectTransform::ScreenRect& r, float screenHeight) {
  return {{r.min.x, screenHeight - r.max.y}, {r.max.x, screenHeight - r.min.y}};
}

TopLeftRect FromGui(const engine::GuiRect& r) { return {{r.x, r.y}, {r.x + r.width, r.y + r.height}}; }

TopLeftRect Inset(const TopLeftRect& r, float by) {
  return {r.min + glm::vec2(by), glm::max(r.max - glm::vec2(by), r.min + glm::vec2(by))};
}

engine::Color Multiply(const engine::Color& a, const engine::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float RoundedImageRadius(glm::vec2 size) {
  const float shorter = std::min(size.x, size.y);
  const float longer = std::max(size.x, size.y);
  return longer <= shorter * 1.15f ? shorter * 0.5f : shorter * 0.25f;
}

// How much bigger than its declared size an element shows (screen fit, pulses, parents),
// read off its placement; a stretched element takes its parent's.
float UiScale(const engine::RectTransform& rt, float layoutScale) {
  if (!rt.stretch && !rt.coversScreen) return rt.Layout().scale.y;
  const engine::Transform* parent = rt.transform().Parent();
  const auto* parentUi = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  return parentUi ? UiScale(*parentUi, layoutScale) : layoutScale;
}

// The pixel size a retained text's glyphs are baked at: its declared size at the screen's fit.
int BakedFontSize(const engine::Text& text, float screenScale) {
  const int declared = text.fontSize > 0 ? text.fontSize : TextStyle{}.fontSize;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(declared) * screenScale)));
}

// The pixel size a GUI command's text is drawn at.
int GuiFontSize(const engine::Gui::Command& command) {
  return command.style.fontSize > 0 ? command.style.fontSize : TextStyle{}.fontSize;
}

float FitScale(const engine::Engine& engine) { return std::max(engine.uiLayout().scale, 1e-3f); }

TextStyle::Horizontal FromAlign(engine::Text::Align a) {
  switch (a) {
    case engine::Text::Align::Left: return TextStyle::Horizontal::Left;
    case engine::Text::Align::Right: return TextStyle::Horizontal::Right;
    case engine::Text::Align::Center: break;
  }
  return TextStyle::Horizontal::Center;
}

// How far drawn text may reach past its box: a wrapped text too long for it overflows
// above and below, and glyphs overhang a little at the sides.
glm::vec2 TextMargin(const engine::RectTransform::ScreenRect& r) {
  const glm::vec2 size = r.max - r.min;
  return {0.1f * size.x + 4.0f, size.y};
}

// Positions as the damage tracker compares them: a UI element easing into place can creep by
// a hundred-thousandth of a pixel a frame for a long while, which draws nothing different.
constexpr float kSnap = 64.0f;
glm::vec2 Snapped(glm::vec2 v) { return glm::round(v * kSnap) / kSnap; }
float Snapped(float v) { return std::round(v * kSnap) / kSnap; }

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

GlesRenderer::GlesRenderer(engine::Log& log, std::unique_ptr<FontLibrary> fonts)
    : log_(&log),
      cache_(log),
      scene_(log, cache_, quadIndices_),
      batch_(log, quadIndices_),
      fonts_(fonts ? std::move(fonts) : std::make_unique<FontLibrary>(EmbeddedFont(), log)),
      painter_(batch_, *fonts_, cache_.WhiteTexture()),
      copy_(log) {}

std::vector<int> GlesRenderer::FontSizesShown(const engine::Engine& engine) {
  const float screenScale = FitScale(engine);
  std::vector<int> sizes;
  for (const engine::Text* text : engine.FindAll<engine::Text>()) {
    if (text->IsActiveAndEnabled() && !text->text.empty()) sizes.push_back(BakedFontSize(*text, screenScale));
  }
  return sizes;
}

GlesRenderer::~GlesRenderer() = default;

bool GlesRenderer::Ok() const { return scene_.Ok() && batch_.Ok(); }

void GlesRenderer::SetDrawableSize(int width, int height) { drawableSize_ = {width, height}; }

glm::ivec2 GlesRenderer::Viewport(engine::Engine& engine) const {
  if (drawableSize_.x > 0 && drawableSize_.y > 0) return drawableSize_;
  const engine::Input& in = engine.input();
  return {in.ScreenWidth(), in.ScreenHeight()};
}

void GlesRenderer::Gather(engine::Engine& engine) {
  cameras_.clear();
  renderers_.clear();
  particles_.clear();
  ui_.clear();
  stack_.clear();
  // Roots in creation order, each followed by its children depth first: the order in which
  // UI parents draw under their children. Inactive branches are skipped whole.
  const std::vector<engine::GameObject*> objects = engine.Objects();
  // The lowest graphics quality spares the particles, the costliest thing on a slow phone.
  const bool drawParticles = engine.quality().Level() > 0;
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    if (!(*it)->transform().Parent()) stack_.push_back(*it);
  }
  while (!stack_.empty()) {
    engine::GameObject* object = stack_.back();
    stack_.pop_back();
    if (object->Destroyed() || !object->ActiveSelf()) continue;
    const auto& children = object->transform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back(&(*it)->gameObject());
    for (const auto& component : object->Components()) {
      engine::Component* c = component.get();
      if (!c->Enabled()) continue;
      if (auto* camera = dynamic_cast<engine::Camera*>(c)) {
        cameras_.push_back(camera);
      } else if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(c)) {
        if (renderer->mesh && !renderer->materials.empty()) renderers_.push_back(renderer);
      } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(c)) {
        if (drawParticles && !particles->Particles().empty()) particles_.push_back(particles);
      } else if (auto* image = dynamic_cast<engine::Image*>(c)) {
        ui_.push_back({image, nullptr, {}});
      } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
        if (!text->text.empty()) ui_.push_back({nullptr, text, {}});
      }
    }
  }
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
}

void GlesRenderer::Render(engine::Engine& engine) {
  const glm::ivec2 viewport = Viewport(engine);
  lastViewport_ = viewport;
  stats_ = {};
  presented_ = true;
  if (viewport.x <= 0 || viewport.y <= 0) return;
  if (oneFrameQueued_) glFinish();
  // Meshes with no texture get their own cheaper shader from the second frame on: built
  // for the first, it would make the first picture wait for one more program and variant.
  if (frame_ == 1) scene_.SetPlainShader(true);
  glViewport(0, 0, viewport.x, viewport.y);
  Gather(engine);
  PrepareFonts(engine);
  scaled_ = ScaleScene(engine, viewport);
  const PixelRect all{{0, 0}, viewport};
  sceneCover_ = scaled_ ? SceneCover(viewport) : all;

  drewInPlace_ = false;
  if (partial_ && backBufferKept_) {
    // Straight into the back buffer, which still holds the frame shown before.
    std::vector<PixelRect> changed = Changed(engine, viewport);
    if (!backValid_ || backSize_ != viewport || (scaled_ && !sceneValid_)) changed = {all};
    target_.Release();
    lastRedrawn_ = DrawChanged(engine, changed, 0);
    backValid_ = true;
    backSize_ = viewport;
    drewInPlace_ = true;
    presented_ = !changed.empty() || pendingShot_;
    lastChanged_ = std::move(changed);
  } else if (partial_ && EnsureTarget(viewport)) {
    backValid_ = false;
    std::vector<PixelRect> changed = Changed(engine, viewport);
    if (!targetValid_ || (scaled_ && !sceneValid_)) changed = {all};
    glBindFramebuffer(GL_FRAMEBUFFER, target_.Framebuffer());
    glViewport(0, 0, viewport.x, viewport.y);
    lastRedrawn_ = DrawChanged(engine, changed, target_.Framebuffer());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targetValid_ = true;
    // The same picture as the one on the screen: it stays there, unswapped, unless a
    // screenshot wants it in the frame buffer.
    presented_ = !changed.empty() || pendingShot_;
    if (presented_) Present();
  } else {
    targetValid_ = false;
    backValid_ = false;  // it is swapped
    damage_.Reset();
    lastRedrawn_ = viewport.x * viewport.y;
    DrawPasses(engine, nullptr, 0);
  }
  sceneValid_ = scaled_;

  stats_.cameras = static_cast<int>(cameras_.size());
  stats_.sceneDrawCalls = scene_.DrawCalls();
  stats_.sceneTriangles = scene_.Triangles();
  stats_.uiDrawCalls = batch_.DrawCalls();
  stats_.uiQuads = batch_.Quads();
  stats_.drawCalls = stats_.sceneDrawCalls + stats_.uiDrawCalls;
  stats_.meshesCulled = scene_.MeshesCulled();
  stats_.uploads = cache_.Uploads();

  if (pendingShot_) {
    PendingShot shot = std::move(*pendingShot_);
    pendingShot_.reset();
    const bool saved = SaveScreenshot(shot.path, *log_);
    if (shot.done) shot.done(saved);
  }
  if (++frame_ % kSweepInterval == 0) cache_.Sweep();
}

bool GlesRenderer::ScaleScene(engine::Engine& engine, glm::ivec2 viewport) {
  sceneSize_ = viewport;
  if (!sceneResolutions_.empty()) {
    const auto level = static_cast<std::size_t>(std::max(engine.quality().Level(), 0));
    sceneSize_ = SceneSize(viewport, sceneResolutions_[std::min(level, sceneResolutions_.size() - 1)]);
  }
  if (sceneSize_ == viewport) {
    sceneTarget_.Release();
    sceneValid_ = false;
    return false;
  }
  bool remade = false;
  if (!sceneTarget_.Ensure(sceneSize_, GL_LINEAR, true, remade)) {
    log_->Write("renderer: no smaller picture to draw the rooms into here; they are drawn at the screen's size");
    sceneResolutions_.clear();
    sceneSize_ = viewport;
    sceneValid_ = false;
    return false;
  }
  if (remade) sceneValid_ = false;
  return true;
}

int GlesRenderer::DrawChanged(engine::Engine& engine, const std::vector<PixelRect>& changed, GLuint frame) {
  int redrawn = 0;
  for (const PixelRect& r : changed) {
    // Inside the scissor every pixel comes out as a whole frame would draw it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y);
    DrawPasses(engine, &r, frame);
    glDisable(GL_SCISSOR_TEST);
    redrawn += r.Area();
  }
  return redrawn;
}

void GlesRenderer::DrawPasses(engine::Engine& engine, const PixelRect* clip, GLuint frame) {
  // Scissored to `clip`, only what reaches into it is drawn: the rest would not change a
  // pixel there, and each draw costs something even when the scissor throws all of it away.
  clip_ = clip;
  // A smaller 3D pass is redrawn over the part the stretched picture samples in `clip`: its
  // pixels there, and one more all round (linear filtering reads the neighbours).
  PixelRect sceneClip{{0, 0}, sceneSize_};
  PixelRect reach = clip ? *clip : PixelRect{{0, 0}, lastViewport_};
  if (clip && scaled_) {
    const glm::dvec2 scale = glm::dvec2(sceneSize_) / glm::dvec2(lastViewport_);
    sceneClip.min = glm::max(glm::ivec2(glm::floor(glm::dvec2(clip->min) * scale)) - 1, glm::ivec2(0));
    sceneClip.max = glm::min(glm::ivec2(glm::ceil(glm::dvec2(clip->max) * scale)) + 1, sceneSize_);
    reach = {glm::ivec2(glm::floor(glm::dvec2(sceneClip.min) / scale)) - 1,
             glm::ivec2(glm::ceil(glm::dvec2(sceneClip.max) / scale)) + 1};
  }
  passRenderers_.clear();
  passUi_.clear();
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!clip || Overlap(rendererBounds_[i], reach)) passRenderers_.push_back(renderers_[i]);
  }
  for (const UiElement& element : ui_) {
    if (!clip || Overlap(element.bounds, *clip)) passUi_.push_back(element);
  }
  scene_.ResetCounters();
  if (scaled_) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.Framebuffer());
    glViewport(0, 0, sceneSize_.x, sceneSize_.y);
    if (clip) glScissor(sceneClip.min.x, sceneClip.min.y, sceneClip.max.x - sceneClip.min.x, sceneClip.max.y - sceneClip.min.y);
    DrawScene();
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, lastViewport_.x, lastViewport_.y);
    // Stretched only over what the meshes cover; the rest is the camera's background, a
    // clear (nearly free, where the stretch costs a whole layer of pixels).
    const PixelRect area = clip ? *clip : PixelRect{{0, 0}, lastViewport_};
    const PixelRect shown{glm::max(area.min, sceneCover_.min), glm::min(area.max, sceneCover_.max)};
    glEnable(GL_SCISSOR_TEST);
    if (shown.Empty() || shown.min != area.min || shown.max != area.max) {
      const engine::Color c = cameras_.front()->backgroundColor.Clamped();
      glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!shown.Empty()) {
      glScissor(shown.min.x, shown.min.y, shown.max.x - shown.min.x, shown.max.y - shown.min.y);
      if (!copy_.Draw(sceneTarget_.Texture())) {
        log_->Write("renderer: the smaller picture of the room cannot be stretched here; it is drawn at the screen's size");
        sceneResolutions_.clear();
      }
    }
    if (clip) {
      glScissor(clip->min.x, clip->min.y, clip->max.x - clip->min.x, clip->max.y - clip->min.y);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  } else {
    DrawScene();
  }
  if (afterScenePass_) afterScenePass_();

  const engine::Input& in = engine.input();
  batch_.Begin({static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())});
  DrawRetainedUi(engine);
  DrawGui(engine);
  batch_.End();
}

void GlesRenderer::DrawScene() {
  if (cameras_.empty()) {
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    SceneRenderer::Clear(*cameras_[i], i == 0);
    scene_.Draw(*cameras_[i], passRenderers_, particles_);
  }
}

bool GlesRenderer::EnsureTarget(glm::ivec2 size) {
  bool remade = false;
  // With the rooms' 3D drawn into a smaller picture of its own, only flat things are drawn
  // into the kept one: it needs no depth.
  if (!target_.Ensure(size, GL_NEAREST, !scaled_, remade)) {
    log_->Write("renderer: no picture to keep between frames here; every frame is drawn whole");
    partial_ = false;
    targetValid_ = false;
    return false;
  }
  if (remade) targetValid_ = false;
  return true;
}

PixelRect GlesRenderer::SceneCover(glm::ivec2 viewport) {
  const PixelRect all{{0, 0}, viewport};
  // With particles or several cameras (or none) anything may show anywhere.
  if (cameras_.size() != 1 || !particles_.empty()) return all;
  const glm::mat4 view = cameras_.front()->ViewMatrix();
  const glm::mat4 projection = cameras_.front()->ProjectionMatrix();
  PixelRect cover;
  for (const engine::MeshRenderer* renderer : renderers_) {
    const GpuMesh* mesh = cache_.Mesh(renderer->mesh);
    if (!mesh) continue;
    const PixelRect r = ScreenBounds(*mesh, renderer->transform().LocalToWorld(), view, projection, glm::vec2(viewport));
    cover = cover.Empty() ? r : PixelRect{glm::min(cover.min, r.min), glm::max(cover.max, r.max)};
  }
  return {glm::clamp(cover.min, glm::ivec2(0), viewport), glm::clamp(cover.max, glm::ivec2(0), viewport)};
}

PixelRect GlesRenderer::ScreenBounds(const GpuMesh& gpu, const glm::mat4& model, const glm::mat4& view,
                                     const glm::mat4& projection, glm::vec2 size) const {
  const PixelRect all{{0, 0}, glm::ivec2(size)};
  const GpuMesh* mesh = &gpu;
  const glm::mat4 viewProjection = projection * view;
  // Its box on the screen: the corners of the box around its vertices, each drawn where
  // the vertex shader puts a vertex there would be.
  const glm::mat4 toClip = viewProjection * model;
  glm::vec2 lo(1e30f);
  glm::vec2 hi(-1e30f);
  bool behind = false;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 at((corner & 1) ? mesh->boundsMax.x : mesh->boundsMin.x,
                       (corner & 2) ? mesh->boundsMax.y : mesh->boundsMin.y,
                       (corner & 4) ? mesh->boundsMax.z : mesh->boundsMin.z);
    const glm::vec4 clip = toClip * glm::vec4(at, 1.0f);
    if (clip.w <= 1e-4f) {
      behind = true;
      break;
    }
    const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * size;
    lo = glm::min(lo, pixel);
    hi = glm::max(hi, pixel);
  }
  if (!behind && !cameras_.empty()) {
    // Its bounding sphere's picture is tighter still for what is round (the creature).
    const glm::mat4 toView = view * model;
    const glm::mat3 linear(toView);
    const float stretch = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const std::optional<glm::vec4> sphere =
        SphereOnScreen(glm::vec3(toView * glm::vec4(mesh->boundsCenter, 1.0f)), mesh->boundsRadius * stretch,
                       projection, cameras_.back()->orthographic, size);
    if (sphere) {
      lo = glm::max(lo, glm::vec2(sphere->x, sphere->y));
      hi = glm::min(hi, glm::vec2(sphere->z, sphere->w));
    }
  }
  return behind ? all
                : PixelRect{glm::ivec2(glm::floor(glm::max(lo, glm::vec2(-1.0f)))) - 2,
                            glm::ivec2(glm::ceil(glm::min(hi, size + 1.0f))) + 2};
}

std::vector<PixelRect> GlesRenderer::Changed(engine::Engine& engine, glm::ivec2 viewport) {
  damage_.Begin();
  // What has no bounds here redraws everything: particles, several cameras.
  if (!particles_.empty() || cameras_.size() > 1) damage_.AddEverything();
  const PixelRect all{{0, 0}, viewport};
  glm::mat4 viewProjection(1.0f);
  glm::mat4 view(1.0f);
  glm::mat4 projection(1.0f);
  for (const engine::Camera* camera : cameras_) {
    view = camera->ViewMatrix();
    projection = camera->ProjectionMatrix();
    viewProjection = projection * view;
    damage_.Add(camera, Fingerprint().Add(viewProjection).Add(camera->backgroundColor).Value(), all);
  }
  const glm::vec2 size(viewport);
  // Unknown bounds reach everywhere.
  rendererBounds_.assign(renderers_.size(), all);
  guiBounds_.clear();
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    const engine::MeshRenderer* renderer = renderers_[i];
    const GpuMesh* mesh = cache_.Mesh(renderer->mesh);
    if (!mesh) continue;
    const glm::mat4 model = renderer->transform().LocalToWorld();
    Fingerprint print;
    print.Add(model).Add(renderer->mesh.get()).Add(renderer->mesh->revision);
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      const engine::Material& m = *material;
      print.Add(&m).Add(m.color).Add(m.mainTextureOffset).Add(m.mainTextureScale).Add(m.transparent);
      print.Add(m.mainTexture.get()).Add(m.mainTexture ? m.mainTexture->revision : 0u);
      for (const auto& [name, value] : m.properties) {
        print.AddText(name);
        std::visit([&](const auto& v) { print.Add(v); }, value);
      }
    }
    const PixelRect rect = ScreenBounds(*mesh, model, view, projection, size);
    damage_.Add(renderer, print.Value(), rect);
    rendererBounds_[i] = rect;
  }
  const engine::Input& in = engine.input();
  const glm::vec2 screen{static_cast<float>(in.ScreenWidth()), static_cast<float>(in.ScreenHeight())};
  const glm::vec2 toPixels = size / glm::max(screen, glm::vec2(1.0f));
  for (UiElement& element : ui_) {
    element.bounds = all;
    const engine::Component* component = element.image ? static_cast<const engine::Component*>(element.image)
                                                       : static_cast<const engine::Component*>(element.text);
    const auto* rt = component->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) continue;
    const engine::RectTransform::ScreenRect r = rt->Rect();
    Fingerprint print;
    print.Add(Snapped(r.min)).Add(Snapped(r.max));
    if (const engine::Image* image = element.image) {
      print.Add(image->color).Add(image->fillAmount).Add(image->rounded);
      print.Add(image->texture.get()).Add(image->texture ? image->texture->revision : 0u);
      if (const auto* button = image->gameObject().GetComponent<engine::Button>()) print.Add(button->CurrentTint());
    } else {
      const engine::Text& text = *element.text;
      print.AddText(text.Shown()).Add(text.color).Add(text.fontSize).Add(text.align).Add(Snapped(UiScale(*rt, FitScale(engine))));
    }
    // Text may reach a little past its box; a few pixels more cover rounding and filtering.
    const glm::vec2 grow = element.text ? TextMargin(r) : glm::vec2(0.0f);
    element.bounds = {glm::ivec2(glm::floor((r.min - grow) * toPixels)) - 3,
                      glm::ivec2(glm::ceil((r.max + grow) * toPixels)) + 3};
    damage_.Add(component, print.Value(), element.bounds);
  }
  AddGuiDamage(engine, toPixels);
  return damage_.End(viewport);
}

void GlesRenderer::AddGuiDamage(engine::Engine& engine, glm::vec2 toPixels) {
  // Commands live for one frame: each is known by its place in the frame's list, and a
  // different command in that place is a change like any other.
  static constexpr std::size_t kKnownCommands = 64;
  static const char keys[kKnownCommands] = {};
  const std::vector<engine::Gui::Command>& commands = engine.gui().Commands();
  if (commands.size() > kKnownCommands) {
    damage_.AddEverything();
    return;
  }
  const engine::Input& in = engine.input();
  const float screenHeight = static_cast<float>(in.ScreenHeight());
  const glm::vec2 pointer{in.PointerPosition().x, screenHeight - in.PointerPosition().y};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const engine::Gui::Command& command = commands[i];
    const engine::GuiRect& g = command.rect;
    Fingerprint print;
    print.Add(command.kind).Add(Snapped(glm::vec2(g.x, g.y))).Add(Snapped(glm::vec2(g.width, g.height))).AddText(command.text);
    print.Add(command.style.fontSize).Add(command.style.textColor).Add(command.style.background);
    print.Add(command.texture.get()).Add(command.texture ? command.texture->revision : 0u);
    // A held button lights up under the pointer.
    print.Add(command.kind == engine::Gui::Command::Kind::Button && in.PointerHeld() && g.Contains(pointer));
    const engine::RectTransform::ScreenRect r{{g.x, screenHeight - g.y - g.height}, {g.x + g.width, screenHeight - g.y}};
    const glm::vec2 grow = command.text.empty() ? glm::vec2(0.0f) : TextMargin(r);
    guiBounds_.push_back({glm::ivec2(glm::floor((r.min - grow) * toPixels)) - 3,
                          glm::ivec2(glm::ceil((r.max + grow) * toPixels)) + 3});
    damage_.Add(&keys[i], print.Value(), guiBounds_.back());
  }
}

void GlesRenderer::PrepareFonts(engine::Engine& engine) {
  const float screenScale = FitScale(engine);
  fontSizes_.clear();
  for (const UiElement& element : ui_) {
    if (element.text && !element.text->text.empty()) fontSizes_.push_back(BakedFontSize(*element.text, screenScale));
  }
  for (const engine::Gui::Command& command : engine.gui().Commands()) {
    if (!command.text.empty()) fontSizes_.push_back(GuiFontSize(command));
  }
  fonts_->BakeAhead(fontSizes_);
}

void GlesRenderer::Present() {
  glDisable(GL_SCISSOR_TEST);
  if (!copy_.Draw(target_.Texture())) {
    // Without its shader the kept picture cannot be shown: back to whole frames.
    log_->Write("renderer: the kept picture cannot be shown here; every frame is drawn whole");
    partial_ = false;
  }
}

void GlesRenderer::DrawRetainedUi(engine::Engine& engine) {
  const float screenHeight = static_cast<float>(engine.input().ScreenHeight());
  // Glyphs are baked for the screen's fit (crisp at rest); a pulse on top scales the quads.
  const float screenScale = FitScale(engine);
  for (const UiElement& element : passUi_) {
    engine::Component* component = element.image ? static_cast<engine::Component*>(element.image)
                                                 : static_cast<engine::Component*>(element.text);
    const auto* rt = component->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) continue;
    const engine::RectTransform::ScreenRect screenRect = rt->Rect();
    const TopLeftRect rect = FromBottomLeft(screenRect, screenHeight);
    if (const engine::Image* image = element.image) {
      engine::Color color = image->color;
      if (const auto* button = image->gameObject().GetComponent<engine::Button>()) {
        color = Multiply(color, button->CurrentTint());
      }
      const float radius = image->rounded ? RoundedImageRadius(screenRect.Size()) : 0.0f;
      const GLuint texture = image->texture ? cache_.Texture(image->texture) : 0;
      painter_.Image(rect, texture, color, image->fillAmount, radius);
    } else {
      const engine::Text& text = *element.text;
      TextStyle style;
      style.fontSize = BakedFontSize(text, screenScale);
      style.color = text.color;
      style.horizontal = FromAlign(text.align);
      style.vertical = TextStyle::Vertical::Middle;
      style.wrap = true;
      style.scale = UiScale(*rt, FitScale(engine)) / screenScale;
      painter_.Text(rect, text.Shown(), style);
    }
  }
}

void GlesRenderer::DrawGui(engine::Engine& engine) {
  const engine::Input& in = engine.input();
  const glm::vec2 pointer{in.PointerPosition().x, static_cast<float>(in.ScreenHeight()) - in.PointerPosition().y};
  const std::vector<engine::Gui::Command>& commands = engine.gui().Commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const engine::Gui::Command& command = commands[i];
    if (clip_ && i < guiBounds_.size() && !Overlap(guiBounds_[i], *clip_)) continue;
    const TopLeftRect rect = FromGui(command.rect);
    TextStyle style;
    style.fontSize = GuiFontSize(command);
    style.color = command.style.textColor;
    switch (command.kind) {
      case engine::Gui::Command::Kind::Label:
        style.horizontal = TextStyle::Horizontal::Left;
        style.vertical = TextStyle::Vertical::Top;
        style.wrap = true;
        painter_.Text(Inset(rect, kGuiPadding), command.text, style);
        break;
      case engine::Gui::Command::Kind::Box:
        painter_.Box(rect, command.style.background, std::min(6.0f, 0.25f * std::min(command.rect.width, command.rect.height)));
        style.vertical = TextStyle::Vertical::Top;
        painter_.Text(Inset(rect, kGuiPadding), command.text, style);
        break;
      case engine::Gui::Command::Kind::Button: {
        engine::Color background = command.style.background;
        // A held button shows it is pressed.
        if (in.PointerHeld() && command.rect.Contains(pointer)) {
          background = engine::Color::Lerp(background, {1.0f, 1.0f, 1.0f, background.a}, 0.25f);
        }
        painter_.Box(rect, background, 0.25f * std::min(command.rect.width, command.rect.height));
        painter_.Text(Inset(rect, kGuiPadding), command.text, style);
        break;
      }
      case engine::Gui::Command::Kind::Texture:
        if (command.texture) painter_.Image(rect, cache_.Texture(command.texture), {1.0f, 1.0f, 1.0f, 1.0f});
        break;
    }
  }
}

bool GlesRenderer::SaveScreenshot(const std::filesystem::path& path, engine::Log& log) {
  std::string error;
  if (!WritePng(path, ReadPixels(), error)) {
    log.Error("screenshot: " + error);
    return false;
  }
  log.Write("screenshot: saved " + path.string());
  return true;
}

void GlesRenderer::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
  pendingShot_ = PendingShot{std::move(path), std::move(done)};
}

ScreenPixels GlesRenderer::ReadPixels() const { return ReadScreen(lastViewport_.x, lastViewport_.y); }

}  // namespace platform
