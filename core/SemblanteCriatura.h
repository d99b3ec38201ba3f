#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"

class bixoprincipal;
class PoseCriatura;

namespace engine {
class MeshRenderer;
struct AudioClip;
struct Material;
}  // namespace engine

// How the creature's needs show on it, in every room: dirt spreads over the skin as it gets
// dirty, sickness tints it green and droops its eyes and ears, a tired creature's eyes half
// close and it yawns, a hungry one clutches its tummy and its belly rumbles, a happy one grins
// and hops on the spot. Petting closes its eyes in a smile; a quick tap squashes it and makes
// it giggle. It only reads the needs (never changes them) and times its yawns, rumbles and
// hops with a generator of its own, so the game's random draws are the same with or without
// it. It runs after the creature's behaviour and before its pose driver, which it feeds.
//
//   Criatura (reads) -> SemblanteCriatura -> Pose->Animo, MatSuciedad / MatEnfermo alpha, sounds
class SemblanteCriatura : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SemblanteCriatura"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Wired in the scene.
  bixoprincipal* Criatura = nullptr;  // whose needs are shown
  PoseCriatura* Pose = nullptr;       // takes the face and the mood
  engine::MeshRenderer* Piel = nullptr;  // the body: the layers go over its skin
  engine::MeshRenderer* Parpados = nullptr;  // the eyelids wear the same skin, so the same layers
  std::shared_ptr<engine::Material> MatSuciedad{};  // over the skin: the dirty texture, alpha = dirt
  std::shared_ptr<engine::Material> MatEnfermo{};   // over the skin: the sick texture, alpha = sickness
  std::shared_ptr<const engine::AudioClip> RuidoRisa{};     // a giggle, after a quick tap
  std::shared_ptr<const engine::AudioClip> RuidoTripas{};   // the belly rumbling
  std::shared_ptr<const engine::AudioClip> RuidoBostezo{};  // a yawn
  float OpacidadSuciedad = 0.95f;  // how much the dirt covers at its worst
  float OpacidadEnfermo = 0.75f;   // how green a fully sick creature is

  // What it shows, 0..1 (set here, readable by scripts).
  float Sucio = 0.0f;     // dirt on the skin
  float Enfermizo = 0.0f; // sick tint and droop
  float Sueno = 0.0f;     // sleepy eyes
  float Hambre = 0.0f;    // hungry look
  float Alegria = 0.0f;   // happy face and hops
  float Caricia = 0.0f;   // the petted face, faded in and out
  bool Acariciado = false;  // a press on the creature is going on

  // How much each need shows, from its value (0..100); pure, for tests and tuning.
  static float SucioDe(float limpieza);
  static float EnfermizoDe(float enfermo);
  static float SuenoDe(float descanso);
  static float HambreDe(float comida);
  static float AlegriaDe(float animo);

 private:
  void Mira(float dt);
  void Siente(float dt);
  float Azar();
  void Suena(const std::shared_ptr<const engine::AudioClip>& clip) const;

  float reloj_ = 0.0f;
  float pulsado_ = 0.0f;      // seconds of the current press
  float aplasta_ = 0.0f;      // seconds left of a tap's squash
  float risa_ = 0.0f;         // seconds left of a giggle
  float bostezo_ = 0.0f;      // seconds left of a yawn
  float tripas_ = 0.0f;       // seconds left of a rumble
  float brinco_ = 0.0f;       // seconds left of a hop
  float proximoBostezo_ = 4.0f;
  float proximasTripas_ = 3.0f;
  float proximoBrinco_ = 1.5f;
  std::uint32_t semilla_ = 0x2545f491u;  // its own generator: never the game's random draws
};
