#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "platform/gles/DamageTracker.h"
#include "platform/gles/FontLibrary.h"
#include "platform/gles/GlResourceCache.h"
#include "platform/gles/OffscreenTarget.h"
#include "platform/gles/PictureCopy.h"
#include "platform/gles/QuadIndices.h"
#include "platform/gles/SceneResolution.h"
#include "platform/gles/SceneRenderer.h"
#include "platform/gles/Screenshot.h"
#include "platform/gles/UiBatch.h"
#include "platform/gles/UiPainter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

// What the last frame cost.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;      // every glDrawElements of the frame
  int sceneDrawCalls = 0; // meshes and particles, all cameras
  int sceneTriangles = 0; // triangles of those draws (a particle is two)
  int uiDrawCalls = 0;    // retained UI and immediate-mode GUI
  int uiQuads = 0;
  int meshesCulled = 0;   // outside a camera's view
  long uploads = 0;       // textures and meshes uploaded since the start
};

// The OpenGL ES 2 frame renderer (GLSL ES 1.00, 16-bit indices, no VAOs: WebGL 1 runs the
// same calls). Per frame: every active camera by depth (clear, opaque meshes, transparent
// meshes, particles), then the retained UI (images and texts with a RectTransform, parents
// before children, in creation order), then the immediate-mode GUI commands. A requested
// screenshot is taken right after, before the caller swaps.
//
// Retained-UI images drawn `rounded` get round corners of a quarter of their shorter side,
// or half of it (a disc, a ring) when they are nearly square. An image on an object with a
// Button is tinted by the button's current tint.
//
// Needs a current GL context for its whole life.
class GlesRenderer : public engine::FrameRenderer {
 public:
  // `fonts`: a library made (and perhaps baked into, see FontSizesShown) before the GL
  // context; without one the renderer makes its own of the built-in font.
  explicit GlesRenderer(engine::Log& log, std::unique_ptr<FontLibrary> fonts = nullptr);
  // The pixel sizes the shown texts of the engine's scene are baked at, for baking ahead
  // (FontLibrary::BakeAhead) a room that is built but not yet drawn. Needs no GL.
  static std::vector<int> FontSizesShown(const engine::Engine& engine);
  const FontLibrary& fonts() const { return *fonts_; }
  ~GlesRenderer() override;
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // False when the shaders could not be built (the log says why); Render then only clears.
  bool Ok() const;
  void Render(engine::Engine& engine) override;

  // The frame buffer's size in pixels; until set, the engine's screen size is used.
  void SetDrawableSize(int width, int height);
  // The size the 3D pass is drawn at for each graphics quality level (lowest first; the
  // last serves the levels past it): drawn into a picture of that size and stretched over
  // the screen with linear filtering, before the UI is drawn at the screen's own size.
  // Empty (the default): the 3D pass is drawn at the screen's size, straight into the frame,
  // as screenshots and the tests that compare pictures want it.
  void SetSceneResolutions(std::vector<SceneResolution> byLevel) { sceneResolutions_ = std::move(byLevel); }
  // The size the last frame's 3D pass was drawn at.
  glm::ivec2 LastSceneSize() const { return sceneSize_; }
  // Saves the frame drawn last (call before the swap) as a 24-bit PNG; false with a log line.
  bool SaveScreenshot(const std::filesystem::path& path, engine::Log& log);
  // Saves a screenshot right after the next frame is drawn; `done` hears whether it worked.
  void RequestScreenshot(std::filesystem::path path, std::function<void(bool saved)> done = {});
  // The frame drawn last, read back (before the swap).
  ScreenPixels ReadPixels() const;

  const RenderStats& LastFrameStats() const { return stats_; }
  // The 3D pass, for its lighting and face-culling settings.
  SceneRenderer& scene() { return scene_; }
  // The textures and meshes on the GPU (a frame reader copies into them).
  GlResourceCache& resources() { return cache_; }
  // The UI batch (benchmarks watch the quads it is given).
  UiBatch& ui() { return batch_; }
  // On: frames are drawn into a picture kept from one frame to the next, and only the part
  // that changed since the last one is drawn again (scissored), then the picture is copied to
  // the screen. What is drawn is the same either way; a calm room costs a fraction. Off (the
  // default): every frame is drawn whole, straight to the screen.
  void SetPartialRedraw(bool on) { partial_ = on; }
  // On: the caller shows a partly redrawn frame by putting the rectangles it changed
  // (LastChanged) of the back buffer on the screen, without swapping, so the back buffer
  // keeps the picture from one frame to the next. Partial redraw then draws straight into it,
  // with no kept picture and no copy. Only for a window whose driver says it keeps the back
  // buffer that way; off by default.
  // On: each frame waits for the one before it to be drawn before its own draws are sent.
  // A software GL behind a window that never blocks in its swap (an offscreen one) queues
  // frames as fast as they are sent, each with its binned triangles: the main room at
  // 720x1280 then held some 30 MB more. The game's own work for the frame (its logic) still
  // runs while the one before is drawn. Off by default (the page's browser bounds it itself).
  void SetOneFrameQueued(bool on) { oneFrameQueued_ = on; }
  void SetBackBufferKept(bool on) {
    backBufferKept_ = on;
    backValid_ = false;
  }
  // Whether the last frame was drawn into the kept back buffer: show LastChanged() of it,
  // do not swap (a swap leaves the back buffer undefined).
  bool DrewInPlace() const { return drewInPlace_; }
  // The rectangles a frame drawn in place changed: none when nothing did, the whole viewport
  // when the back buffer had to be drawn whole (the first such frame, after a swap, resized).
  const std::vector<PixelRect>& LastChanged() const { return lastChanged_; }
  // The pixels the last frame drew again (the whole viewport without partial redraw).
  int LastRedrawnPixels() const { return lastRedrawn_; }
  // With partial redraw: how far (pixels) the thing that moved most moved since the frame
  // drawn before; 0 without.
  int LastMove() const { return damage_.LargestMove(); }
  // Whether the last frame put a picture in the frame buffer to swap. Only a partly redrawn
  // frame in which nothing changed does not: the screen already shows it.
  bool Presented() const { return presented_; }
  // Called after the 3D pass and before the UI, each frame (benchmarks finish the GPU's work
  // there to time the passes apart); empty by default.
  void SetAfterScenePass(std::function<void()> hook) { afterScenePass_ = std::move(hook); }

 private:
  struct PendingShot {
    std::filesystem::path path;
    std::function<void(bool)> done;
  };
  void Gather(engine::Engine& engine);
  // Both passes into the bound frame buffer `frame` (scissored to `clip` when given).
  void DrawPasses(engine::Engine& engine, const PixelRect* clip, GLuint frame);
  int DrawChanged(engine::Engine& engine, const std::vector<PixelRect>& changed, GLuint frame);
  void DrawScene();
  bool EnsureTarget(glm::ivec2 size);
  // Whether this frame's 3D pass is drawn smaller than `viewport`, into sceneTarget_.
  bool ScaleScene(engine::Engine& engine, glm::ivec2 viewport);
  // Where a mesh may draw, as a rectangle of the screen (the whole of it when that cannot be
  // told): the smaller 3D pass is stretched only there.
  PixelRect SceneCover(glm::ivec2 viewport);
  // The rectangle of the screen a mesh can draw in, seen through `view` and `projection`.
  PixelRect ScreenBounds(const GpuMesh& mesh, const glm::mat4& model, const glm::mat4& view, const glm::mat4& projection,
                         glm::vec2 size) const;
  std::vector<PixelRect> Changed(engine::Engine& engine, glm::ivec2 viewport);
  void AddGuiDamage(engine::Engine& engine, glm::vec2 toPixels);
  // Bakes the atlases this frame's texts need side by side, before any is drawn.
  void PrepareFonts(engine::Engine& engine);
  void Present();
  void DrawRetainedUi(engine::Engine& engine);
  void DrawGui(engine::Engine& engine);
  glm::ivec2 Viewport(engine::Engine& engine) const;

  engine::Log* log_ = nullptr;
  GlResourceCache cache_;
  QuadIndices quadIndices_;
  SceneRenderer scene_;
  UiBatch batch_;
  std::unique_ptr<FontLibrary> fonts_;
  UiPainter painter_;
  PictureCopy copy_;
  glm::ivec2 drawableSize_{0};
  glm::ivec2 lastViewport_{0};
  std::optional<PendingShot> pendingShot_;
  std::function<void()> afterScenePass_;
  long frame_ = 0;
  RenderStats stats_;
  bool partial_ = false;
  bool oneFrameQueued_ = false;
  bool presented_ = true;
  bool targetValid_ = false;
  bool backBufferKept_ = false;
  bool backValid_ = false;  // the back buffer holds the frame shown last
  glm::ivec2 backSize_{0};
  bool drewInPlace_ = false;
  std::vector<PixelRect> lastChanged_;
  OffscreenTarget target_;  // the picture kept between partly redrawn frames
  // The 3D pass drawn smaller than the screen, and whether it holds the last frame's.
  std::vector<SceneResolution> sceneResolutions_;
  OffscreenTarget sceneTarget_;
  glm::ivec2 sceneSize_{0};
  bool scaled_ = false;
  bool sceneValid_ = false;
  PixelRect sceneCover_;
  DamageTracker damage_;
  int lastRedrawn_ = 0;

  // Gathered each frame; kept to reuse their storage.
  std::vector<engine::GameObject*> stack_;
  std::vector<engine::Camera*> cameras_;
  std::vector<engine::MeshRenderer*> renderers_;
  std::vector<engine::ParticleSystem*> particles_;
  struct UiElement {
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    PixelRect bounds;  // where it can draw; known with partial redraw only
  };
  std::vector<UiElement> ui_;
  std::vector<int> fontSizes_;  // the pixel sizes this frame's texts are drawn at
  // With partial redraw: where each renderer and GUI command can draw, and what reaches into
  // the scissored part being drawn.
  std::vector<PixelRect> rendererBounds_;
  std::vector<PixelRect> guiBounds_;
  const PixelRect* clip_ = nullptr;
  std::vector<engine::MeshRenderer*> passRenderers_;
  std::vector<UiElement> passUi_;
};

}  // namespace platform
