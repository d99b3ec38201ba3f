#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Gui.h"
#include "engine/Physics.h"

namespace engine {
struct UiLayout;
}  // namespace engine

class GameMenu;

namespace engine {
class GameObject;
struct AudioClip;
struct Material;
struct Texture;
}  // namespace engine

// The memory pairs game, scene "juegoparejas": deals ten pairs of faces onto the tiles
// "Ficha1".."Ficha20", turns two at a time as the player taps them, keeps matches face up and
// turns a mismatch back after a short wait, scores, and on the tenth pair adds the time bonus
// and stores the level and the cumulative score. Leaving with the back key pays the game's
// score into the purse (once) and shows the end screen; a second press goes back to the room.
// The heads-up display names what it counts (level, score, pairs, time, best) in a row of
// cells left of the pause button; the end screen is a panel with the score, the best score,
// the coins this game paid and the purse, over "Play" and "Exit".
// While the pause menu is open the game stands still (the clock, the mismatch wait, the
// taps) and the back key resumes it.
class gamemanager : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "gamemanager"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // Shuffles the faces in place: each index swaps with one drawn over the whole list.
  void Shuffle(std::vector<std::shared_ptr<engine::Material>>& deck);
  void GeneraFichas();  // deals the faces: odd tiles from one shuffle, even tiles from another
  void Salir();  // leaves: pays the game's score into the purse (once) and shows the end screen
  void AnimaFichasFinal();  // every tile flies away
  engine::Sequence Recarga();  // a fresh game after half a second
  void Juega();  // the end screen's "Play": starts Recarga
  void Sal();  // the end screen's "Exit": back to the main room, paying nothing

  std::optional<engine::RaycastHit> hitInfo{};
  bool hit = false;
  engine::GameObject* Ficha1 = nullptr;  // first tile of the attempt
  engine::GameObject* Ficha2 = nullptr;  // second tile
  int Cuenta = 0;  // tiles turned in this attempt
  bool Fallo = false;  // a mismatch is showing
  float Tiempo = 0.0f;  // running time the mismatch was found at
  std::shared_ptr<const engine::AudioClip> SPulsa{};  // wired: first tile of an attempt
  std::shared_ptr<const engine::AudioClip> SError{};  // wired: a mismatch
  std::shared_ptr<const engine::AudioClip> SPareja{};  // wired: a match
  std::shared_ptr<const engine::AudioClip> SGanada{};  // wired: the tenth match
  int Aciertos = 0;  // pairs found
  float scrfactor = 1.0f;  // GUI scale: screen width x 0.75 / 320
  engine::Gui::Style Marcador{};  // wired: the skin of every label and button
  engine::Gui::Style Cartel{};  // wired: the end screen's panel (background) and its ink
  engine::Color ColorJugar{0.30f, 0.75f, 0.35f, 1.0f};  // wired: the end screen's "Play"
  engine::Color ColorSalir{0.98f, 0.62f, 0.20f, 1.0f};  // wired: the end screen's "Exit"
  int Puntos = 0;  // cumulative score as stored
  static constexpr float TiempoEspera = 1.5f;  // seconds a mismatch stays face up
  std::shared_ptr<engine::Texture> MarcadorTxt{};  // wired: behind each cell of the display
  int Level = 1;
  engine::GameObject* Fundido = nullptr;  // wired: the full-screen overlay faded at the end
  engine::Color ColorFunde{0.0f, 0.0f, 0.0f, 0.6f};  // wired: what the overlay fades to
  int PuntosPartida = 0;  // this game's score
  std::vector<std::shared_ptr<engine::Material>> CaraFicha{};  // wired: the ten faces
  int Tiradas = 0;  // pairs compared
  bool Saliendo = false;  // the player chose to leave
  bool Pagado = false;  // the game's score has gone into the purse
  int MonedasGanadas = 0;  // what this game put into the purse
  int MonederoFinal = 0;  // the purse once this game was paid
  int MejorPartida = 0;  // the best score of one won game, as stored when the scene started
  bool NuevoRecord = false;  // this game's win beat the best score
  GameMenu* Menu = nullptr;  // wired: the pause menu over the game (optional)

  // The face material on a tile's "Plane", or nullptr.
  static engine::Material* Cara(const engine::GameObject& tile);
  // The tile a name like "Ficha7" stands for, 1..20, or nothing.
  static std::optional<int> NumeroFicha(std::string_view name);

  // The end screen's buttons on this layout (GUI rectangles, from the top-left).
  static engine::GuiRect BotonJuega(const engine::UiLayout& layout);
  static engine::GuiRect BotonSal(const engine::UiLayout& layout);
  // The best score as it stands: this game's when it beat the stored one.
  int Mejor() const { return std::max(MejorPartida, NuevoRecord ? PuntosPartida : 0); }

 private:
  bool Terminado() const { return Aciertos >= 10 || Saliendo; }
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;
  void CortaFallo();
  // Puts the game's score into the purse, once per game, and saves it.
  void Paga();
  void Compara(engine::GameObject& tile);
  // `text` centred at the top of `rect`, in yellow over a black shadow, at `estilo`'s size.
  void Sombra(const engine::GuiRect& rect, const std::string& text, engine::Gui::Style estilo);
  void Marcadores();  // the heads-up display
  void PantallaFinal();  // the end screen
};
