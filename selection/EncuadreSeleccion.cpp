#include "selection/EncuadreSeleccion.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"

void EncuadreSeleccion::Start() {
  camara_ = gameObject().GetComponent<engine::Camera>();
  if (camara_) campoVertical_ = camara_->fieldOfView;
  Update();
}

void EncuadreSeleccion::Update() {
  // Every frame: a phone may turn at any moment.
  if (camara_) camara_->fieldOfView = engine().uiLayout().landscape ? kCampoApaisado : campoVertical_;
}
