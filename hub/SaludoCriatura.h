#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class bixoprincipal;

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

// The main room's name plate and its welcome: the plate under the creature shows the stored
// name (hidden while there is none). The first time the room opens after an adoption, the
// new pet is greeted: confetti bursts over it, it jumps for joy, and a banner says hello by
// name for a few seconds. The adoption raises `Pendiente`; the first room to open takes it,
// so the next visit is a plain one. Nothing stored changes.
class SaludoCriatura : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "SaludoCriatura"; }
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Raised by the adoption, lowered by the greeting it asks for.
  static inline bool Pendiente = false;

  bixoprincipal* Criatura = nullptr;              // who hops, wired
  engine::GameObject* Placa = nullptr;            // the name plate, wired
  engine::Text* Nombre = nullptr;                 // its text, wired
  engine::GameObject* Cartel = nullptr;           // the welcome banner, wired
  engine::Text* TextoCartel = nullptr;            // its text, wired
  std::vector<engine::ParticleSystem*> Confeti;   // the bursts, wired
  float Duracion = 3.5f;                          // seconds the welcome lasts

  bool Saludando = false;  // the welcome is on
  float Tiempo = 0.0f;     // seconds since it began

 private:
  void Termina();
};
