#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Comidas.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AvisoBreve;

// The kitchen's controller, on "Interface": sells the registry's foods for coins, keeps the
// kitchen's working fullness while the room is open, applies each food the creature eats,
// shows coins and fullness, and goes back to the main room.
class interfacecocina : public engine::Behaviour {
 public:
  // The food of this name (core/Comidas.h); a name outside the list eats as fullness 10, mood 0.
  static comidas::Comida Busca(std::string_view nombre);

  std::string_view ClassName() const override { return "interfacecocina"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Each plays its clip once, only when this object's audio source is enabled.
  void soloBeep();
  void BeepFail();
  void BeepCash();
  void BeepComida100();
  void cerrarmenuBeep();

  // Buying one food: the message table has one for every food of the registry, by its row's
  // message; these are the ones the game's own code calls.
  void CompraLeche();
  void CompraGalletas();
  void CompraCrema();
  void CompraDonuts();
  void CompraCake();
  void CompraBurguer();
  void CompraSandw();
  // Pays a price: the new balance, or a negative number when the coins are short (nothing
  // changes then).
  int AjustaMonedas(int precio);
  // A bite of this food: mood and fullness rise, and both are stored (the food item saves
  // them with the unit it takes from the stock).
  void AjustaComida(const std::string& nombre);
  // Shows the fullness; at exactly 100 the label throbs and the full sound plays once.
  void MuestraComida(int comida);
  // Stores the fullness, flushes the store and goes back to the main room.
  void BotonSalir();

  std::shared_ptr<const engine::AudioClip> Beep{};
  std::shared_ptr<const engine::AudioClip> CompraFail{};
  std::shared_ptr<const engine::AudioClip> CompraOk{};
  std::shared_ptr<const engine::AudioClip> CerrarMenu{};
  std::shared_ptr<const engine::AudioClip> Comida100{};
  engine::GameObject* PanelOscuro = nullptr;  // dims the room while the main room loads
  engine::Text* MonedasInfo = nullptr;
  engine::Text* ComidaInfo = nullptr;  // its object carries botonvibra, on while full
  static inline int Comida = 0;  // the kitchen's working fullness, 0..100

  // A food's buy button: greyed while the purse cannot pay its price.
  struct BotonPrecio {
    std::string_view comida;          // the food's name (its stock key)
    engine::Image* fondo = nullptr;   // the button's face
    engine::Text* texto = nullptr;    // its name and price
    engine::Color color{};            // the face's colour when the price can be paid
  };
  std::vector<BotonPrecio> Precios{};  // wired in the scene
  AvisoBreve* Aviso = nullptr;         // says how many coins a refused food is short of
  // Greys the buttons of the foods the purse cannot pay now, and lights the others.
  void MuestraPrecios();

 private:
  void Compra(std::string_view nombre);
  // Buying the food of registry row `I`: what its row's message calls.
  template <std::size_t I>
  void CompraComida();
  // The message table, with one purchase for each food `I` of the registry.
  template <std::size_t... I>
  static const engine::MessageTableBase* Tabla(std::index_sequence<I...>);
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;
  engine::Behaviour* Vibra() const;
};
