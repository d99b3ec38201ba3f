#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Gui.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
struct Texture;
}  // namespace engine

class AvisoBreve;
class TexturaPantalla;
class animagrifo;
class botonesponjalimp;

// The bath, on the sponge: once the tub is full the player drags the sponge over the creature
// until the scrub bar is full (foam where it scrubs), then the towel until the drying bar is
// full while the tub drains, and the creature is washed in full. A stroke that counts nothing
// (a scrub in a tub that is not full, drying before the scrub is done, a bar let go before it
// is full) says why. It also tilts the water with the device and poses the bathing creature
// from the water height and the player's hands, and shows the tub filling on its bar.
class botonsponjascr : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "botonsponjascr"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // Back to the main room behind the loading overlay; nothing of the bath is kept.
  void Salir();
  // Turns the water surface with the device's acceleration.
  void NivelaAgua();

  float scrfactor = 1.0f;  // whole-number screen scale, from the density
  bool Pillada = false;    // the sponge is held
  bool PilladaT = false;   // the towel is held
  glm::vec2 PosOrig{0.0f};   // the sponge's home inset position
  glm::vec2 PosOrigT{0.0f};  // the towel's
  engine::ParticleSystem* Particulas = nullptr;  // the foam
  engine::Gui::Style BoxSkin{};                  // the bar's caption box
  std::shared_ptr<engine::Texture> progressBarFull{};
  float Limpio = 0.0f;   // scrub progress, 0..100
  float Secado = 0.0f;   // drying progress, 0..100
  std::shared_ptr<const engine::AudioClip> LLeno{};  // a bar completed; also on leaving
  bool SonidoFinal = false;  // this stroke's completion sound has played
  bool Lavado = false;  // this scrub's bath has been counted as a full wash
  TexturaPantalla* Toalla = nullptr;
  engine::GameObject* Loading = nullptr;
  engine::Animator* animator = nullptr;  // the bathing creature's
  engine::GameObject* Agua = nullptr;    // the water surface that tilts
  animagrifo* Grifo = nullptr;           // the faucet: how full the tub is, and filling
  AvisoBreve* Aviso = nullptr;           // says why a stroke did not count
  botonesponjalimp* Jabon = nullptr;     // the soap a player drags about; it says what to do

  // The tub is full: scrubbing counts. Without the faucet wired, the tub counts as full.
  bool TinaLlena() const;
  // How full the tub is, 0..100.
  float Llenado() const;

 private:
  TexturaPantalla* Esponja() const;
  engine::Transform* Nivel() const;
  float Altura() const;
  void Pon(std::string_view parametro, bool valor) const;
  bool Tiene(std::string_view parametro) const;
  void Espuma(bool emitir) const;
  void Suena() const;
  void Centra(TexturaPantalla& widget, glm::vec2 puntero) const;
  void Devuelve(TexturaPantalla& widget, glm::vec2 home) const;
  // Puts the sponge and the towel at their homes at the layout area's top-left corner.
  void ColocaEnCasa();
  glm::vec4 areaCasa_{0.0f};  // the layout area (min, max) the homes were placed in
  // Says why the stroke did not count, when something can say it.
  void Explica(const std::string& texto) const;
  // What the bath asks for next, for the soap to say.
  std::string QueSigue() const;
  bool sinAgua_ = false;      // this scrub began before the tub was full: it counts nothing
  bool antesDeTiempo_ = false;  // this drying began before the scrub was done: it counts nothing
  bool tocada_ = false;       // this stroke has touched the creature
  bool jabonPillado_ = false;  // the soap was held last frame
};
