#include "selection/EncuadreSeleccion.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"

void EncuadreSeleccion::Start() {
  camara_ = gameObject().GetComponent<engine::Camera>();
  if (camara_) campoVertical_ = camara_->fieldOfView;
  posicion_ = transform().Position();
  Update();
}

void EncuadreSeleccion::Update() {
  // Every frame: a phone may turn at any moment.
  if (!camara_) return;
  const engine::UiLayout layout = engine().uiLayout();
  const float ancho = static_cast<float>(input().ScreenWidth());
  const float alto = static_cast<float>(input().ScreenHeight());
  const float distancia = Objetivo.z - posicion_.z;
  if (!layout.landscape || ancho <= 0.0f || alto <= 0.0f || distancia <= 0.0f) {
    camara_->fieldOfView = campoVertical_;
    transform().SetPosition(posicion_);
    return;
  }
  // The free band, in screen pixels.
  const glm::vec2 min = layout.area.min + glm::vec2(MargenLados, MargenAbajo) * layout.scale;
  const glm::vec2 max = layout.area.max - glm::vec2(MargenLados, MargenArriba) * layout.scale;
  const glm::vec2 banda = glm::max(max - min, glm::vec2(1.0f));
  // The tangent of half the vertical field that fits the candidate's height into the band's,
  // and its width into the band's width.
  const float tanMedio = std::max(TamObjetivo.y * alto / (2.0f * distancia * banda.y),
                                  TamObjetivo.x * alto / (2.0f * distancia * banda.x));
  camara_->fieldOfView = glm::degrees(2.0f * std::atan(tanMedio));
  // World units per screen pixel at the candidate's distance; the camera moves against where
  // the candidate should show, so that it shows in the band's middle.
  const float porPixel = 2.0f * distancia * tanMedio / alto;
  const glm::vec2 centro = (min + max) * 0.5f - glm::vec2(ancho, alto) * 0.5f;
  transform().SetPosition({Objetivo.x - centro.x * porPixel, Objetivo.y - centro.y * porPixel, posicion_.z});
}
