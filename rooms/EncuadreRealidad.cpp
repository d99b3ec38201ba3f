#include "rooms/EncuadreRealidad.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"

void EncuadreRealidad::Start() {
  camara_ = gameObject().GetComponent<engine::Camera>();
  if (Espejo) espejoVertical_ = Espejo->Position();
  Update();
}

void EncuadreRealidad::Update() {
  // Every frame: a phone may turn at any moment.
  if (!camara_) return;
  const engine::UiLayout layout = engine().uiLayout();
  const float camaraZ = camara_->transform().Position().z;
  const float tanMedio = std::tan(glm::radians(camara_->EffectiveFieldOfView()) * 0.5f);

  if (Fondo && TamFondo.x > 0.0f && TamFondo.y > 0.0f) {
    float escala = 1.0f;
    if (layout.landscape) {
      // The view's size where the plane stands, and a little more, so no edge shows.
      const float alto = 2.0f * (Fondo->Position().z - camaraZ) * tanMedio * kSolape;
      const float ancho = alto * camara_->Aspect();
      escala = std::max({1.0f, ancho / TamFondo.x, alto / TamFondo.y});
    }
    Fondo->SetLocalScale({escala, escala, 1.0f});
  }

  if (Espejo) {
    glm::vec3 sitio = espejoVertical_;
    if (layout.landscape) {
      const glm::vec2 esquina = layout.area.max - glm::vec2(kMargenEspejo * layout.scale);
      const glm::vec3 donde = camara_->ScreenToWorldPoint({esquina.x, esquina.y, espejoVertical_.z - camaraZ});
      sitio.x = donde.x - TamEspejo.x * 0.5f;
      sitio.y = donde.y - TamEspejo.y * 0.5f;
    }
    Espejo->SetPosition(sitio);
  }
}
