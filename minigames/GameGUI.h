#pragma once

#include <memory>

#include "engine/Behaviour.h"

class GameMenu;

namespace engine {
class GameObject;
class Text;
struct AudioClip;
}  // namespace engine

// The jumper's screen, on the main camera: the live score and the best as it stands, and
// after a fall the end panel with the score, the best score (this game's when it set a new
// one), the new-record notice, the coins paid (half the score, at most 350, once per game)
// and the purse, with restart and leave. While the pause
// menu is open the back key resumes the game instead of leaving it.
class GameGUI : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "GameGUI"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void CheckHighscore();  // pays the coins and stores a new best score
  void Reinicia();  // a fresh game
  void Salir();  // back to the main room after half a second
  engine::Sequence Salya();

  // The coins a score earns: half of it, at most 350 (none for a score below 2).
  static int MonedasPorScore(int score);

  static inline int score = 0;  // greatest height reached this game
  engine::Text* Marcador = nullptr;  // wired: the live score
  engine::Text* ScorePan = nullptr;  // wired: the end panel's score
  engine::Text* BestScorePan = nullptr;  // wired: the best score before this game
  engine::Text* MonedasPan = nullptr;  // wired: the coins this game paid
  engine::Text* MonederoPan = nullptr;  // wired: the purse once this game was paid
  engine::Text* RecordVivo = nullptr;  // wired: the best score during play
  engine::GameObject* NewRecordTxt = nullptr;  // wired
  engine::GameObject* PanelOscuro = nullptr;  // wired
  engine::GameObject* PanelFin = nullptr;  // wired
  engine::GameObject* Loading = nullptr;  // wired
  int bestScore = 0;
  bool Final = false;  // the end panel has been filled in
  bool Pagado = false;  // this game's coins are in the purse
  int MonedasGanadas = 0;  // what this game put into the purse
  int MonederoFinal = 0;  // the purse once this game was paid
  engine::GameObject* Jugador = nullptr;  // wired: the jumper's visible body
  std::shared_ptr<const engine::AudioClip> SMonedas{};  // wired: played as the coins are paid
  GameMenu* Menu = nullptr;  // wired: the pause menu over the game (optional)

 private:
  static void Muestra(engine::GameObject* o, bool visible);
  void SinPausa();  // the end panel or the way out has the screen: the pause button goes
};
