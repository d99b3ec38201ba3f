#include "hub/SaludoCriatura.h"

#include "core/ClavesGuardadas.h"
#include "core/bixoprincipal.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefStore.h"
#include "engine/Text.h"
#include "engine/Time.h"

const engine::FieldTableBase* SaludoCriatura::Fields() const {
  using S = SaludoCriatura;
  static const engine::FieldTable<S> table{
      {"Saludando", &S::Saludando},
      {"Nombre", [](const S& s) { return s.Nombre ? s.Nombre->text : std::string("null"); }},
      {"Placa.active", [](const S& s) { return engine::FieldText(s.Placa && s.Placa->ActiveSelf()); }},
      {"Cartel", [](const S& s) { return s.TextoCartel && s.Cartel && s.Cartel->ActiveSelf() ? s.TextoCartel->text : std::string("hidden"); }},
      {"Confeti", [](const S& s) { return engine::FieldText(!s.Confeti.empty() && s.Confeti.front()->Emitting()); }},
  };
  return &table;
}

void SaludoCriatura::Start() {
  const std::string nombre = prefs().GetString(claves::Nombre, "");
  if (Nombre) {
    Nombre->text = nombre;
    Nombre->translated = false;  // the player's own word for the pet
  }
  if (Placa) Placa->SetActive(!nombre.empty());
  if (Cartel) Cartel->SetActive(false);
  if (!Pendiente) return;

  Pendiente = false;
  Saludando = true;
  Tiempo = 0.0f;
  log().Trace("Saludo: " + nombre);
  if (TextoCartel) TextoCartel->text = nombre.empty() ? std::string("¡Hola!") : "¡Hola, " + nombre + "!";
  if (Cartel) Cartel->SetActive(true);
  for (engine::ParticleSystem* p : Confeti) p->SetEmission(true);
  // A hop of joy on the spot, posed: the creature stays where the room's rules keep it.
  if (Criatura && Criatura->anim) Criatura->anim->CrossFade("A_Salta", 0.1f);
}

void SaludoCriatura::Update() {
  if (!Saludando) return;
  Tiempo += time().DeltaTime();
  // The confetti stops early so the last of it can still fall while the banner shows.
  if (Tiempo >= Duracion * 0.5f) {
    for (engine::ParticleSystem* p : Confeti) p->SetEmission(false);
  }
  if (Tiempo >= Duracion) Termina();
}

void SaludoCriatura::Termina() {
  Saludando = false;
  if (Cartel) Cartel->SetActive(false);
  for (engine::ParticleSystem* p : Confeti) p->SetEmission(false);
}
