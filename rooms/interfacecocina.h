#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The kitchen's controller, on "Interface": sells the seven foods for coins, keeps the
// kitchen's working fullness while the room is open, applies each food the creature eats,
// shows coins and fullness, and goes back to the main room.
class interfacecocina : public engine::Behaviour {
 public:
  // One food: its name (also its stock key and its tray object's name), price and gains.
  struct Alimento {
    std::string_view nombre;
    int precio;
    int comida;
    int estado;
  };
  static const std::array<Alimento, 7>& Alimentos();
  // The food of this name; a name outside the list eats as fullness 10, mood 0.
  static Alimento Busca(std::string_view nombre);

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

 private:
  void Compra(std::string_view nombre);
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;
  engine::Behaviour* Vibra() const;
};
