#include "scenes/Splash.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "hub/BaseImage.h"
#include "hub/SplashImages.h"
#include "menukit/SlidePanel.h"
#include "scenes/UiBuilder.h"
#include "scenes/content/SplashContent.h"

namespace scenes {

namespace {

constexpr engine::Color kFondo{0.42f, 0.72f, 0.94f, 1.0f};
constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kSombra{0.10f, 0.20f, 0.35f, 0.45f};
constexpr engine::Color kNegro{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kTransparente{0.0f, 0.0f, 0.0f, 0.0f};

// Shown, then slid away: how long each part of the logo's turn lasts.
constexpr float kLogoVisible = 1.6f;
constexpr float kLogoSalida = 0.5f;
// The title: its fade, how long it stays in all, and the pause before the menu.
constexpr float kTituloFundido = 1.0f;
constexpr float kTituloVisible = 1.6f;
constexpr float kTituloSalida = 0.4f;

BaseImage& Imagen(engine::GameObject& o) {
  o.AddComponent<engine::AudioSource>();
  auto& image = o.AddComponent<BaseImage>();
  image.onPlayAC = content::SplashChime();
  image.onHideAC = content::SplashSwish();
  // The sequence shows each image when its turn comes.
  o.SetActive(false);
  return image;
}

// The logo on its badge, sliding in from the left and back out.
BaseImage& Logo(engine::Engine& e, engine::GameObject& canvas) {
  engine::GameObject& logo = ui::Panel(e, canvas, "Logo", {{0.5f, 0.5f}, {0.0f, 80.0f}, {440.0f, 440.0f}}, kBlanco,
                                       false);
  logo.GetComponent<engine::Image>()->texture = content::SplashLogo();
  auto& animator = logo.AddComponent<engine::Animator>();
  animator.AddBool("SlideOut", false);
  auto& slide = logo.AddComponent<SlidePanel>();
  slide.seconds = 0.45f;
  slide.Prepare();
  ui::Label(e, logo, "LogoTexto", {{0.5f, 0.0f}, {0.0f, -80.0f}, {600.0f, 80.0f}}, "Zuduvo Studio", 44, kBlanco);
  BaseImage& image = Imagen(logo);
  image.fadeType = FadeType::SPLASH;
  image.go = &logo;
  image.playWaitTime = kLogoVisible;
  image.hideWaitTime = kLogoSalida;
  return image;
}

// The game's title, uncovered by a black veil that fades away.
BaseImage& Titulo(engine::Engine& e, engine::GameObject& canvas) {
  engine::GameObject& titulo = ui::FullScreen(e, canvas, "Titulo", kFondo);
  ui::Label(e, titulo, "TituloSombra", {{0.5f, 0.5f}, {6.0f, 94.0f}, {700.0f, 170.0f}}, "Zuduvo", 140, kSombra);
  ui::Label(e, titulo, "TituloTexto", {{0.5f, 0.5f}, {0.0f, 100.0f}, {700.0f, 170.0f}}, "Zuduvo", 140, kBlanco);
  ui::Label(e, titulo, "TituloLema", {{0.5f, 0.5f}, {0.0f, -20.0f}, {700.0f, 70.0f}}, "¡Tu mascota te espera!", 44,
            kBlanco);
  engine::GameObject& velo = ui::FullScreen(e, titulo, "Velo", kNegro);
  BaseImage& image = Imagen(titulo);
  image.fadeType = FadeType::FADE;
  image.image = velo.GetComponent<engine::Image>();
  image.startColor = kNegro;
  image.endColor = kTransparente;
  image.fadeTime = kTituloFundido;
  // The veil covers the whole screen throughout: only its colour fades.
  image.fillStart = 1.0f;
  image.fillEnd = 1.0f;
  image.playWaitTime = kTituloVisible;
  image.hideWaitTime = kTituloSalida;
  return image;
}

}  // namespace

void BuildSplash(engine::Engine& engine) {
  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<engine::Camera>().backgroundColor = kFondo;

  engine::GameObject& canvas = ui::Canvas(engine);
  engine::GameObject& splash = engine.CreateObject("Splash");
  auto& images = splash.AddComponent<SplashImages>();
  images.splashImages = {&Logo(engine, canvas), &Titulo(engine, canvas)};
}

}  // namespace scenes
