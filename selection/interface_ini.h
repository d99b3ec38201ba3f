#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
struct AudioClip;
}  // namespace engine

// The controls around the candidate in the selection scene: the naming panel that slides in
// from the right to adopt the candidate on screen and out again on cancel or confirm, the
// click sounds, and the background music switch. On confirm the candidate flies off, and
// once the panel is out of view the typed name goes to "Gatito" for the adoption.
class interface_ini : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "interface_ini"; }
  const engine::MessageTableBase* Messages() const override;
  std::span<const engine::SentMessage> SentMessages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void SoloBeep();  // the click, when this object's speaker is on
  // Opens the naming panel: it jumps out of view and slides in. During a confirm's slide-out
  // it also calls the candidate's flight off, so the stage is not left empty.
  void MuestraPanel();
  void CancelaPanel();  // closes it without adopting (a flying candidate comes back too)
  // Confirms: the candidate flies off and is adopted once the panel is out. A name of
  // nothing visible is refused with the cancel sound and the hint; the panel stays.
  void OcultaPanel();

  engine::RectTransform* PanelNombre = nullptr;  // the naming panel, moved by its local position
  std::shared_ptr<const engine::AudioClip> Beep{};  // opening the panel
  std::shared_ptr<const engine::AudioClip> CancelBeep{};
  std::shared_ptr<const engine::AudioClip> AdoptaBeep{};
  bool Abre = false;  // sliding in
  bool Cierra = false;  // sliding out
  glm::vec3 PosIni{0.0f};  // out of view: the wired position with x = 507 (set here)
  glm::vec3 PosFin{0.0f};  // in view: the wired position with x = 0 (set here)
  bool Oks = true;  // the slide-out ends in an adoption
  engine::InputField* Nombre = nullptr;  // where the player types the creature's name
  engine::GameObject* AvisoNombre = nullptr;  // the hint shown while a refused blank name stays blank
  // The veil that dims the screen behind the panel, darker the further the panel is in; it
  // is on from the opening until the panel is out of view again, and takes the presses
  // meant for what it covers.
  engine::Image* Velo = nullptr;
  static constexpr float kVeloOpaco = 0.55f;  // its alpha with the panel fully in

  // The panel's local x out of view (at least: further on a screen wider than 720 layout
  // pixels, so it is off every screen), and the thresholds that end a slide.
  static constexpr float kFuera = 507.0f;
  static constexpr float kDentroBajo = 10.0f;
  static constexpr float kFueraSobre = 500.0f;

 private:
  // Where the panel is parked on this screen: its left edge past the screen's right one.
  float Aparcado() const;
  float fuera_ = kFuera;
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;
  void Termina();
  void SueltaCampo();
  void CancelaVuelo();
};
