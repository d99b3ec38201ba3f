#include "minigames/GameGUI.h"

#include <algorithm>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Monedero.h"
#include "core/Salas.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "menukit/Constants.h"
#include "menukit/GameMenu.h"
#include "minigames/GameControl.h"

namespace {
constexpr int kMonedasMax = 350;
}  // namespace

const engine::MessageTableBase* GameGUI::Messages() const {
  static const engine::MessageTable<GameGUI> table{
      {"CheckHighscore", &GameGUI::CheckHighscore}, {"Reinicia", &GameGUI::Reinicia}, {"Salir", &GameGUI::Salir}};
  return &table;
}

const engine::FieldTableBase* GameGUI::Fields() const {
  using G = GameGUI;
  auto texto = [](engine::Text* G::*campo) {
    return [campo](const G& g) { return g.*campo ? (g.*campo)->text : std::string("null"); };
  };
  auto visible = [](engine::GameObject* G::*campo) {
    return [campo](const G& g) { return engine::FieldText(g.*campo && (g.*campo)->ActiveSelf()); };
  };
  static const engine::FieldTable<G> table{
      {"score", &G::score},
      {"bestScore", &G::bestScore},
      {"Final", &G::Final},
      {"Pagado", &G::Pagado},
      {"MonedasGanadas", &G::MonedasGanadas},
      {"Marcador", texto(&G::Marcador)},
      {"ScorePan", texto(&G::ScorePan)},
      {"BestScorePan", texto(&G::BestScorePan)},
      {"MonedasPan", texto(&G::MonedasPan)},
      {"MonederoPan", texto(&G::MonederoPan)},
      {"RecordVivo", texto(&G::RecordVivo)},
      {"MonederoFinal", &G::MonederoFinal},
      {"NewRecordTxt", visible(&G::NewRecordTxt)},
      {"PanelOscuro", visible(&G::PanelOscuro)},
      {"PanelFin", visible(&G::PanelFin)},
      {"Loading", visible(&G::Loading)},
      {"Jugador", visible(&G::Jugador)},
      {"Pausado", [](const G& g) { return engine::FieldText(g.Menu && g.Menu->Paused()); }},
  };
  return &table;
}

int GameGUI::MonedasPorScore(int s) { return s < 2 * kMonedasMax + 2 ? std::max(s, 0) / 2 : kMonedasMax; }

void GameGUI::Muestra(engine::GameObject* o, bool visible) {
  if (o) o->SetActive(visible);
}

void GameGUI::Start() {
  score = 0;
  bestScore = prefs().GetInt(claves::BestScorePlatforms, 0);
  Muestra(PanelFin, false);
  Muestra(PanelOscuro, false);
  Final = false;
  Pagado = false;
}

void GameGUI::Update() {
  if (input().KeyUp(engine::Key::Escape)) {
    if (Menu && Menu->Paused()) {
      Menu->onCommand("Unpause");
    } else {
      Muestra(PanelFin, false);
      Salir();
    }
  }
  if (Marcador) Marcador->text = std::to_string(score);
  // The best as it stands: a run past the stored best carries it along.
  if (RecordVivo) RecordVivo->text = "Récord " + std::to_string(std::max(score, bestScore));
  if (GameControl::gameState == GameState::gameover && !Final) {
    Muestra(PanelOscuro, true);
    Muestra(PanelFin, true);
    Final = true;
    SinPausa();
    if (ScorePan) ScorePan->text = std::to_string(score);
    // The record as it now stands: beside "new record" it is this game's score, not the old one.
    if (BestScorePan) BestScorePan->text = std::to_string(std::max(score, bestScore));
    if (MonedasPan) MonedasPan->text = "+" + std::to_string(MonedasGanadas);
    if (MonederoPan) MonederoPan->text = std::to_string(MonederoFinal);
    Muestra(NewRecordTxt, score > bestScore);
  }
}

void GameGUI::CheckHighscore() {
  // One payout per game, however often the end is announced.
  if (Pagado) return;
  Pagado = true;
  // The best score is saved with the payout.
  if (score > bestScore) prefs().SetInt(claves::BestScorePlatforms, score);
  Monedero monedero(prefs(), log());
  const int antes = monedero.Saldo();
  MonederoFinal = monedero.Cobra(MonedasPorScore(score));
  // What the purse took: a full purse takes less than the score earns.
  MonedasGanadas = MonederoFinal - antes;
  if (MonedasGanadas > 0 && SMonedas) {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(SMonedas);
  }
}

void GameGUI::Reinicia() {
  Muestra(PanelFin, false);
  Muestra(PanelOscuro, false);
  LoadScene(engine().CurrentScene());
}

void GameGUI::SinPausa() {
  if (!Menu || Menu->m_gameover) return;
  Menu->m_gameover = true;
  Constants::fadeInFadeOut(nullptr, Menu->gameMenu);
}

void GameGUI::Salir() {
  SinPausa();
  time().SetTimeScale(1.0f);
  Muestra(PanelOscuro, true);
  Muestra(PanelFin, false);
  Muestra(Loading, true);
  Muestra(Jugador, false);
  StartSequence(Salya());
}

engine::Sequence GameGUI::Salya() {
  Muestra(PanelFin, false);
  co_await engine::WaitSeconds(0.5);
  LoadScene(salas::Escena("principal"));
}
