#include "minigames/GameControl.h"

#include <algorithm>
#include <cmath>

#include "core/ClavesGuardadas.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "minigames/GameGUI.h"
#include "minigames/plataformamueve.h"

namespace {

constexpr float kEntrePlataformas = 3.0f;
constexpr float kProfundidad = 12.0f;  // the platforms' plane
constexpr float kFondo = 20.0f;  // stars and birds pass behind them
constexpr float kCaida = 10.0f;  // how far below the controller the jumper may fall
constexpr float kSeguir = 10.0f;  // follow rate per second
constexpr float kOscurece = 0.15f;  // the sky darkens by this per second of climbing

const char* NombreEstado(GameState s) {
  switch (s) {
    case GameState::playing: return "playing";
    case GameState::gameover: return "gameover";
    case GameState::inicio: return "inicio";
  }
  return "?";
}

}  // namespace

const engine::MessageTableBase* GameControl::Messages() const {
  static const engine::MessageTable<GameControl> table{
      {"BotonPlay", &GameControl::BotonPlay}, {"StartGame", &GameControl::StartGame},
      {"PlatformMaintenaince", &GameControl::PlatformMaintenaince}, {"GameOver", &GameControl::GameOver},
      {"SpawnPlatforms", &GameControl::SpawnPlatforms}};
  return &table;
}

const engine::FieldTableBase* GameControl::Fields() const {
  using C = GameControl;
  static const engine::FieldTable<C> table{
      {"gameState", [](const C&) { return std::string(NombreEstado(C::gameState)); }},
      {"platformsSpawnedUpTo", &C::platformsSpawnedUpTo},
      {"platforms", [](const C& c) { return std::to_string(c.platforms.size()); }},
      {"nextPlatformCheck", &C::nextPlatformCheck},
      {"Plataformas", &C::Plataformas},
      {"posini", &C::posini},
      {"ColorIni", &C::ColorIni},
      {"Posicion", [](const C& c) { return engine::FieldText(c.transform().Position()); }},
      // The heights of the live platforms, in spawn order.
      {"Alturas",
       [](const C& c) {
         std::string out = "(";
         for (std::size_t i = 0; i < c.platforms.size(); ++i) {
           out += (i ? ", " : "") + engine::ToText(c.platforms[i]->transform().Position().y);
         }
         return out + ")";
       }},
      // Where the live platforms are: (x, y, width) each, in spawn order.
      {"Sitios",
       [](const C& c) {
         std::string out;
         for (const engine::GameObject* p : c.platforms) {
           const glm::vec3 at = p->transform().Position();
           out += "(" + engine::ToText(at.x) + ", " + engine::ToText(at.y) + ", " +
                  engine::ToText(p->transform().LocalScale().x) + ") ";
         }
         return out;
       }},
      {"Moviles",
       [](const C& c) {
         int n = 0;
         for (const engine::GameObject* p : c.platforms) {
           if (const auto* m = p->GetComponent<plataformamueve>(); m && m->Enabled()) ++n;
         }
         return std::to_string(n);
       }},
  };
  return &table;
}

void GameControl::Start() {
  playerTrans = engine().FindWithTag("Player");
  posini = transform().Position();
  gameState = GameState::inicio;
  if (const engine::Camera* camera = engine().MainCamera()) ColorIni = camera->backgroundColor;
  if (engine::GameObject* musica = Find("Musica")) {
    if (auto* source = musica->GetComponent<engine::AudioSource>()) {
      source->mute = prefs().HasKey(claves::Musica) && prefs().GetInt(claves::Musica) == 0;
    }
  }
}

void GameControl::BotonPlay() {
  if (BtnPlay) BtnPlay->SetActive(false);
  platforms.clear();
  if (engine::Camera* camera = engine().MainCamera()) camera->backgroundColor = ColorIni;
  SpawnPlatforms(10.0f);
  StartGame();
}

void GameControl::StartGame() {
  time().SetTimeScale(1.0f);
  gameState = GameState::playing;
}

void GameControl::SpawnPlatforms(float upTo) {
  float y = platformsSpawnedUpTo;
  if (upTo >= y && platformPrefab) {
    do {
      const float x = random().Range(-6.0f, 6.0f);
      engine::GameObject& platform = platformPrefab(engine());
      platform.transform().SetPosition({x, y, kProfundidad});
      platform.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      const float ancho = random().Range(0.8f, 2.8f);
      platform.transform().SetLocalScale({ancho, 0.12f, 1.0f});
      platforms.push_back(&platform);
      const int g = random().Range(0, 10);
      y += kEntrePlataformas;
      if (upTo > 50.0f && g >= 7) {
        if (auto* mueve = platform.GetComponent<plataformamueve>()) mueve->SetEnabled(true);
        if (Estrellas) {
          const float sx = random().Range(-7.0f, 7.0f);
          const float sy = y + random().Range(-1.0f, 1.0f);
          engine::GameObject& star = Estrellas(engine());
          star.transform().SetPosition({sx, sy, kFondo});
          star.transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -90.0f);
          const float s = random().Range(0.2f, 0.5f);
          star.transform().SetLocalScale({s, 1.0f, s});
          StartSequence(DestruyeLuego(star.Id(), 15.0));
        }
        if (random().Range(0, 10) >= 6 && Pajaro) {
          const float bx = random().Range(7.0f, 8.0f);
          const float by = y + random().Range(-1.0f, 1.0f);
          engine::GameObject& bird = Pajaro(engine());
          bird.transform().SetPosition({bx, by, kFondo});
          bird.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
      }
    } while (y <= upTo);
  }
  platformsSpawnedUpTo = upTo + 2.0f;
}

engine::Sequence GameControl::DestruyeLuego(std::uint64_t id, double seconds) {
  co_await engine::WaitSeconds(seconds);
  if (engine::GameObject* o = engine().FindById(id)) engine().Destroy(*o);
}

void GameControl::PlatformMaintenaince() {
  nextPlatformCheck = (playerTrans ? playerTrans->transform().Position().y : 0.0f) + 10.0f;
  const float limite = transform().Position().y - 10.0f;
  for (std::size_t i = platforms.size(); i-- > 0;) {
    engine::GameObject* p = platforms[i];
    if (p->transform().Position().y < limite) {
      engine().Destroy(*p);
      platforms.erase(platforms.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  SpawnPlatforms(nextPlatformCheck + static_cast<float>(Plataformas));
}

void GameControl::Update() {
  if (gameState != GameState::playing || !playerTrans) return;
  const float dt = time().DeltaTime();
  const float a = playerTrans->transform().Position().y;
  if (a > nextPlatformCheck) {
    PlatformMaintenaince();
    const double t = time().TimeSinceSceneLoad();
    if (static_cast<long>(t) % 5 == 0 && t > 15.0) Plataformas = std::max(Plataformas - 1, 5);
    if (engine::Camera* camera = engine().MainCamera()) {
      engine::Color& c = camera->backgroundColor;
      c.r = std::max(c.r - kOscurece * dt, 0.0f);
      c.g = std::max(c.g - kOscurece * dt, 0.0f);
      c.b = std::max(c.b - kOscurece * dt, 0.0f);
    }
  }
  glm::vec3 p = transform().Position();
  const float b = p.y;
  if (b < a) {
    p.y = b + (a - b) * std::clamp(kSeguir * dt, 0.0f, 1.0f);
    transform().SetPosition(p);
  } else if (a < b - kCaida) {
    GameOver();
  }
  if (a > static_cast<float>(GameGUI::score)) GameGUI::score = static_cast<int>(a);
}

void GameControl::GameOver() {
  if (gameState == GameState::gameover) return;
  transform().Translate(glm::vec3(0.0f, 40.0f, 0.0f));
  PlatformMaintenaince();
  if (auto* source = gameObject().GetComponent<engine::AudioSource>(); source && Secae) source->PlayOneShot(Secae);
  gameState = GameState::gameover;
  if (const engine::Camera* camera = engine().MainCamera()) {
    engine().SendMessage(camera->gameObject().Name(), "CheckHighscore", {}, true);
  }
  log().Trace("Final:");
  transform().SetPosition(posini);
}
