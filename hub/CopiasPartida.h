#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/PrefStore.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The start menu's backup copies: a button opens a panel listing the copies of the saved
// game (newest first, each with its creature's name and its date); choosing one asks to
// confirm, and restoring it replaces the saved game (what it replaces is kept as a copy)
// and opens the start menu again on it.
class CopiasPartida : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "CopiasPartida"; }
  const engine::MessageTableBase* Messages() const override;

  void Start() override;
  // The button gives way while the menu has a panel open or is loading a scene.
  void Update() override;

  void AbreCopias();
  void CierraCopias();
  // Chooses the copy shown in row `fila` (0 = the newest) and asks to confirm.
  void Elige(int fila);
  void Restaura();
  void CancelaCopia();
  // The back key: from the question back to the list, from the list back to the menu.
  // False when the panel is not open (the back key is the menu's then).
  bool Atras();

  // What a row shows for a copy: its creature's name and its date.
  static std::string Etiqueta(const engine::StoreCopy& copia);

  // Wired by the scene.
  engine::GameObject* Boton = nullptr;          // opens the panel
  engine::GameObject* Panel = nullptr;          // the whole panel with its dimmer
  std::vector<engine::GameObject*> Filas;       // one button per copy shown
  std::vector<engine::Text*> TextosFilas;
  engine::GameObject* SinCopias = nullptr;      // "no copies yet"
  engine::GameObject* Confirma = nullptr;       // the confirmation group
  engine::Text* TextoConfirma = nullptr;

 private:
  void Muestra();
  // The menu's own dimmer and loading cover: while either shows, the menu is busy.
  engine::GameObject* oscuroMenu_ = nullptr;
  engine::GameObject* cargandoMenu_ = nullptr;
  std::vector<engine::StoreCopy> copias_;
  int elegida_ = -1;
};
