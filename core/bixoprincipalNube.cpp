// The creature's web backup: one GET with its record, the reply only logged.

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/PeticionNube.h"
#include "core/bixoprincipal.h"
#include "engine/Engine.h"
#include "engine/Http.h"

namespace {

// Only a plain http(s) address with no blanks or control characters is a base to send to.
bool DireccionValida(std::string_view base) {
  if (!base.starts_with("http://") && !base.starts_with("https://")) return false;
  for (const char c : base) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

void bixoprincipal::SubN() {
  const std::string& base = engine().settings().Get(ajustes::kBackupBaseUrl);
  // The record holds the pet's name and the device's identifier: nothing leaves the device
  // until a deployment names its endpoint.
  if (base.empty()) {
    log().Write("copia en la nube: sin dirección (backup_base_url), no se envía");
    return;
  }
  if (!DireccionValida(base)) {
    log().Error("copia en la nube: backup_base_url no es una dirección http(s): \"" + base + "\"");
    return;
  }
  StartSequence(SubeNube(nube::Peticion(base, engine().DeviceId(), prefs(), {Estado, Suenio, Suciedad, Comida})));
}

engine::Sequence bixoprincipal::SubeNube(std::string peticion) {
  log().Write(peticion);
  // The transfer lives in the client: if this room closes first, it still ends there.
  const std::shared_ptr<const engine::HttpReply> respuesta = engine().http().Get(peticion, EsperaNube);
  while (!respuesta->done) co_await engine::NextFrame();
  log().Write("Resultado de la consulta web: " + respuesta->body);
  if (!respuesta->ok) {
    log().Write("copia en la nube: la consulta falló: " + respuesta->error);
  } else if (respuesta->status < 200 || respuesta->status >= 300) {
    log().Write("copia en la nube: el servidor respondió " + std::to_string(respuesta->status));
  }
  co_await engine::WaitSeconds(0.5);
}
