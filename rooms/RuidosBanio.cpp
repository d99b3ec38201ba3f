#include "rooms/RuidosBanio.h"

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "rooms/TexturaPantalla.h"
#include "rooms/botonsponjascr.h"

void RuidosBanio::Update() {
  if (!Banio) return;
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source) return;
  espera_ -= time().DeltaTime();
  const bool frotando = Banio->Pillada && Banio->Particulas && Banio->Particulas->Emitting();
  const bool secando = Banio->PilladaT && Banio->Secado > secadoAnterior_;
  secadoAnterior_ = Banio->Secado;
  if ((frotando || secando) && espera_ <= 0.0f) {
    source->PlayOneShot(frotando ? Frota : Toalla);
    espera_ = Cada;
  }
  // The sponge comes out when the tub is full.
  const auto* esponja = Banio->gameObject().GetComponent<TexturaPantalla>();
  const bool llena = esponja && esponja->Enabled();
  if (llena && !llena_) source->PlayOneShot(Chapoteo);
  llena_ = llena;
}
