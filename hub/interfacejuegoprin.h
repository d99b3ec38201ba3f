#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace salas {
struct Sala;
}  // namespace salas

// The main room's controller: sets the room up when it opens (music, time scale, coin and
// medicine labels, the chosen background and prop), drives the navigation to every room and
// minigame, opens and closes the minigames panel and the shop, asks the ad presenter to hide
// or show adverts around each move, and leaves for the start menu after a short exit.
class interfacejuegoprin : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "interfacejuegoprin"; }
  const engine::MessageTableBase* Messages() const override;
  std::span<const engine::SentMessage> SentMessages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Prices of the decoration the shop sells for good.
  static constexpr int kPrecioFondo = 20000;
  static constexpr int kPrecioProp = 2000;
  // The sickness from which a dose of medicine is given.
  static constexpr int kEnfermoParaCura = 50;

  // Plays the click once, only when this object's audio source is enabled.
  void soloBeep();
  // Mutes the room music ("Musica") when the player switched music off, unmutes it otherwise.
  void GestionaMusica();
  // Room changes: each flushes the store and loads its scene behind the dimming panel. The
  // message table has one for every room whose registry row names a message of the main room;
  // these are the ones the game's own code calls.
  void BotonCocina();
  void BotonBanyo();
  void BotonHabita();
  void BotonParejas();
  void BotonJuegoJump();
  void BotonRealidad();
  // Opens the minigames panel.
  void BotonJuegos();
  // Closes the minigames panel; the banner comes back a little over 3 s later.
  void CierraOpciones();
  // Leaves for the start menu: the creature writes its needs, "Intro" loads 1.5 s later.
  void Salir();
  // Shows the stored coins on both coin labels (the second stays blank below 1).
  void ActualizaMonedas();
  // Shows the stored medicine doses (blank below 1).
  void ActualizaBtnMedicina();
  // Shows the chosen background, and the helmet with the space one.
  void AjustaFondosInicio();
  // Which of `count` backgrounds the room opens with: the chosen one once any is owned.
  static std::size_t FondoInicial(const engine::PrefStore& store, std::size_t count);
  // Shows the chosen prop, if any.
  void SetPropsIni();

  // The shop panel.
  void AbreTienda();
  // Closes the shop; the banner comes back a little over 3 s later.
  void CierraTienda();
  // Marks the price labels of owned backgrounds and props "Ok".
  void ActualizaTextosTienda();
  // Hides the shop's sub-panels "PanelTienda1" to "PanelTienda3".
  void OcultaPanelesTienda();
  // A tab of the shop: its sub-panel "PanelTienda" + `n` alone is shown.
  void AbrePestanaTienda(int n);
  // Leaves for the start menu, which opens its own shop panel on arrival.
  void AbreTiendaInicial();
  // Buys background `cual` (20000 coins) or prop `cual` (2000): owned for good. A bought
  // prop is put in the room at once.
  void CompraFondo(int cual);
  void CompraProp(int cual);
  // Shows owned background `cual`, or the default one when it is already on show.
  void SetFondo(int cual);
  // Shows owned prop `cual`, or takes it away when it is already on show.
  void SetProp(int cual);
  // One more medicine dose for `pts` coins.
  void BotonCompraMedicina(int pts);
  // The medicine button: one dose to a creature at least half sick; otherwise it says why not
  // (no medicine: where to buy it; a creature well enough: that it needs none).
  void AplicaMedicina();
  // The potion: mood, fullness, rest and cleanliness to 100 at once.
  void BotonCompraPocion(int precio);
  // A new creature for `precio` coins.
  void BotonCambiaPumblet(int precio);
  // Gives the present creature up and opens the creature selection.
  void RechazayRetorna();
  // The purchase and refusal sounds, only while this object's audio source is enabled.
  void RuidoCompra();
  void RuidoCancela();
  // A line over the room's buttons for three seconds: why something gave nothing, a hint.
  void Avisa(const std::string& texto);

  std::shared_ptr<const engine::AudioClip> Beep{};              // click
  std::shared_ptr<const engine::AudioClip> BeepRuidoCompra{};   // shop: purchase made
  std::shared_ptr<const engine::AudioClip> BeepRuidoCancel{};   // shop: refused or undone
  std::shared_ptr<const engine::AudioClip> BeepRuidoMagico{};   // shop: potion or exchange bought
  engine::GameObject* PanelJuegos = nullptr;   // minigames panel
  engine::GameObject* PanelOscuro = nullptr;   // full-screen dimmer behind open panels and loads
  engine::GameObject* PanelTienda = nullptr;   // shop panel
  engine::Color cpanelOscuro{};                // the dimmer's own colour, taken at start
  engine::Color colorfinal{0.0f, 0.0f, 0.0f, 0.75f};  // what the dimmer fades towards
  std::string Nombre{};                        // the creature's name, read at start
  float TPubli = 0.0f;  // game time the banner timer was armed; it fires 2 s after; 0 = idle
  engine::Text* InfoMed = nullptr;             // medicine doses on the medicine button
  engine::Text* AvisoCura = nullptr;           // the room's notice: why "Cura" gave nothing, a hint (its panel is its parent)
  float TAvisoCura = 0.0f;                     // game time the reason went up; 0 when none is shown
  engine::Text* AvisoTienda = nullptr;         // in the shop: how many coins a refused purchase lacks (its panel is its parent)
  float TAvisoTienda = 0.0f;                   // game time it went up; 0 when none is shown
  engine::Text* InfoMonedas = nullptr;         // second coin label, blank below 1
  engine::GameObject* Casco = nullptr;         // helmet worn with the space background
  std::vector<engine::GameObject*> Fondos{};   // backgrounds: 0 the default, n shop background n
  std::vector<engine::Text*> TextosTiendaFondos{};  // price labels of shop backgrounds 1..4
  engine::Text* TextoMonedasPrin = nullptr;    // main coin label
  std::vector<engine::GameObject*> Props{};    // props: n - 1 is shop prop n
  std::vector<engine::Text*> PropsTiendaText{};  // price labels of shop props 1..4

 private:
  engine::Sequence Salida();
  // The leave-the-room steps shared by every room change; the room's row says which adverts.
  void CambiaSala(const salas::Sala& sala);
  // The room change of registry row `I`: what its row's message calls.
  template <std::size_t I>
  void VaASala();
  // The message table, with one room change for each row `I` of the registry listed.
  template <std::size_t... I>
  static const engine::MessageTableBase* Tabla(std::index_sequence<I...>);
  void Publicidad(std::string_view mensaje) const;
  // Shows `texto` on the notice `aviso` (its panel is its parent) and notes when in `desde`.
  void MuestraAviso(engine::Text* aviso, float& desde, const std::string& texto);
  // Hides the notice three seconds after it went up.
  void CaducaAviso(engine::Text* aviso, float& desde);
  void RestauraOscuro();
  float Ahora() const;
  // Plays a clip whether or not the audio source is enabled.
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip);
  void SuenaSiActivo(const std::shared_ptr<const engine::AudioClip>& clip);
  // Buys item `cual` of a bit set: refused below `precio` coins or when already owned.
  bool Compra(std::string_view conjunto, int cual, int precio);
  // Takes `precio` coins and hands over what they bought, saved together, or refuses with the
  // cancel sound.
  bool Cobra(int precio, const std::function<void()>& entrega = {});
};
