#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/UiBinding.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The shop's marks, kept up to date while it is open: the "in use" mark of the background and
// of the prop on show in the room (mark n - 1 belongs to item n, every other one hidden); the
// tab whose sub-panel is open, drawn as chosen; and each price the purse cannot pay, greyed
// (an item already owned shows "Ok" and is never greyed). Coins that arrive while it is open
// (a rewarded video) fire AlCambiarMonedas, so the coin labels follow.
class marcastienda : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "marcastienda"; }
  const engine::FieldTableBase* Fields() const override;

  void Update() override;

  // A price button: its face and label, the price, and for decoration the stored set that
  // says whether item `articulo` is owned.
  struct Precio {
    engine::Image* boton = nullptr;
    engine::Text* texto = nullptr;
    int precio = 0;
    std::string_view conjunto{};  // none: bought again and again (medicine, the potion)
    int articulo = 0;
    bool apagado = false;  // greyed now (set here)
  };

  std::vector<engine::GameObject*> MarcasFondos{};
  std::vector<engine::GameObject*> MarcasProps{};
  std::vector<engine::UiBinding> AlCambiarMonedas{};
  std::vector<Precio> Precios{};
  std::vector<engine::Image*> Pestanas{};        // tab n - 1 opens sub-panel n - 1
  std::vector<engine::GameObject*> Paneles{};    // the sub-panels
  engine::Color ColorPrecio{0.95f, 0.68f, 0.15f, 1.0f};     // a price the purse can pay
  engine::Color ColorSinMonedas{0.74f, 0.72f, 0.7f, 1.0f};  // one it cannot
  engine::Color ColorPestana{0.58f, 0.68f, 0.82f, 1.0f};      // a tab
  engine::Color ColorElegida{0.22f, 0.55f, 0.9f, 1.0f};     // the open one

  int Elegida = 0;  // the tab drawn as chosen, from 1; 0 none (set here)

 private:
  std::optional<int> monedas_;  // the coins last seen in the store
};
