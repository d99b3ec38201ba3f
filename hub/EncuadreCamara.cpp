#include "hub/EncuadreCamara.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

const engine::FieldTableBase* EncuadreCamara::Fields() const {
  static const engine::FieldTable<EncuadreCamara> table{{"EnApaisado", &EncuadreCamara::EnApaisado}};
  return &table;
}

EncuadreCamara::Encuadre EncuadreCamara::Apaisado(float aspecto) const {
  if (aspecto <= 0.0f) aspecto = 1.0f;
  // What of the background a view off its middle can use: as much on each side of the
  // centre, less a hair at each edge, so that no seam of bare wall shows there.
  const float fondo = AnchoFondo - 2.0f * std::abs(Centro.x) - 0.2f;
  const float ancho = std::min({std::max(AnchoMinimo, AltoMinimo * aspecto), AnchoMaximo, 0.95f * fondo});
  // The view widens with the distance; seen from d before the creature, a view `ancho` wide
  // there is ancho * (d + FondoDetras) / d wide at the background, which fills it at this d.
  Encuadre e;
  e.distancia = FondoDetras * ancho / (fondo - ancho);
  const float tanMitadAlto = ancho / aspecto * 0.5f / e.distancia;
  e.campoVertical = glm::degrees(2.0f * std::atan(tanMitadAlto));
  return e;
}

void EncuadreCamara::Update() {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  if (!guardado_) {
    // The upright framing is the one the room was built with.
    posicionVertical_ = transform().Position();
    campoVertical_ = camera->fieldOfView;
    guardado_ = true;
  }
  EnApaisado = engine().uiLayout().landscape;
  if (EnApaisado) {
    const Encuadre e = Apaisado(camera->Aspect());
    transform().SetPosition(Centro - glm::vec3(0.0f, 0.0f, e.distancia));
    camera->fieldOfView = e.campoVertical;
  } else {
    transform().SetPosition(posicionVertical_);
    camera->fieldOfView = campoVertical_;
  }
}
