#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
struct AudioClip;
}  // namespace engine

// The jumper's states, one for the whole program.
enum class GameState { playing = 0, gameover = 1, inicio = 2 };

// The platform jumper, scene "Jumpgame", on the object that follows the jumper upwards (the
// camera hangs from it): waits for Play, generates platforms ahead in batches and removes
// them far below, slides some higher up and sends stars and birds past them, darkens the sky
// as the jumper climbs, keeps the score as the greatest height, and ends the game when the
// jumper falls more than 10 units below it.
class GameControl : public engine::Behaviour {
 public:
  // Builds a copy of a template (a platform, a star, a bird) in the scene.
  using Plantilla = std::function<engine::GameObject&(engine::Engine&)>;

  std::string_view ClassName() const override { return "GameControl"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void BotonPlay();  // the Play button: platforms, then the game starts
  void StartGame();
  void SpawnPlatforms(float upTo);  // platforms 3 apart from where the last batch ended up to upTo
  void PlatformMaintenaince();  // removes platforms far below, generates ahead
  void GameOver();

  Plantilla platformPrefab{};  // wired
  Plantilla Estrellas{};  // wired
  Plantilla Pajaro{};  // wired
  static inline GameState gameState = GameState::inicio;
  engine::GameObject* playerTrans = nullptr;  // the jumper, tagged "Player"
  float platformsSpawnedUpTo = 0.0f;
  std::vector<engine::GameObject*> platforms{};  // alive, in spawn order
  float nextPlatformCheck = 0.0f;
  engine::GameObject* BtnPlay = nullptr;  // wired
  int Plataformas = 10;  // look-ahead; shrinks to 5 over time
  std::shared_ptr<const engine::AudioClip> Secae{};  // wired: game over
  glm::vec3 posini{0.0f};
  engine::Color ColorIni{};

 private:
  engine::Sequence DestruyeLuego(std::uint64_t id, double seconds);
};
