/*
 * Slides an object sideways so that it stays under a chosen point of the layout area. Each update
 * projects its position to the screen, replaces the horizontal pixel and projects back at the same
 * depth. With no main camera, or with the object behind it, the position is left alone.
 */
#include "hub/ColocaProp.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

const engine::FieldTableBase* ColocaProp::Fields() const {
  static const engine::FieldTable<ColocaProp> table{{"Ancla", &ColocaProp::Ancla},
                                                    {"Aparte", &ColocaProp::Aparte},
                                                    {"AnclaApaisado", &ColocaProp::AnclaApaisado},
                                                    {"AparteApaisado", &ColocaProp::AparteApaisado}};
  return &table;
}

void ColocaProp::Update() {
  const engine::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const glm::vec3 aqui = transform().Position();
  const glm::vec3 enPantalla = camera->WorldToScreenPoint(aqui);
  if (enPantalla.z <= 0.0f) return;  // behind the camera: nothing to stand under
  const engine::UiLayout layout = engine().uiLayout();
  const float ancla = layout.landscape ? AnclaApaisado : Ancla;
  const float aparte = layout.landscape ? AparteApaisado : Aparte;
  // With an area 1080 wide from 0 and a scale of 1.5, 1.0 and -100 give 1080 - 150 = 930.
  const float x = layout.area.min.x + layout.area.Size().x * ancla + aparte * layout.scale;
  // Across only: the same distance from the camera, so the same depth and height.
  const glm::vec3 punto = camera->ScreenToWorldPoint({x, enPantalla.y, enPantalla.z});
  // Height and depth come from the old position, so repeated projections cannot make them drift.
  transform().SetPosition({punto.x, aqui.y, aqui.z});
}
