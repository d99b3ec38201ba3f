#include "feedback/ReticleMovement.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

void ReticleMovement::Update() {
  // While a press belongs to a button or a panel the marker stays where the room last saw it.
  if (input().PointerOverUi()) return;
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(input().PointerPosition());
  for (const engine::RaycastHit& hit : engine().physics().RaycastAll(ray)) {
    if (hit.gameObject().Name() == "ground") transform().SetPosition({hit.point.x, 5.0f, hit.point.z});
  }
}
