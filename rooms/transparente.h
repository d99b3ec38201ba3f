#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
struct Texture;
}  // namespace engine

// The camera room's background plane: the device camera's live image on it, and the switch
// between the first two cameras, the second shown mirrored left to right. With no camera
// the plane keeps its plain look and the room says so; with one the switch is hidden.
class transparente : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "transparente"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void OnDestroy() override;

  // Opens devices[CualCam] on the camera texture and shows it on the plane.
  void EnciendeCam();
  // Stops the camera if it runs (also reached as a named message).
  void ApagaCamara();
  // Bound to BtnCamara: the other camera, mirrored for the second.
  void ConmutaCamara();
  // Turns the image a quarter turn, always to the same place.
  void Rota();

  std::shared_ptr<engine::Texture> webcamTexture{};
  std::vector<std::string> devices{};
  engine::GameObject* BtnCamara = nullptr;       // wired: the switch-camera button
  engine::GameObject* AvisoSinCamara = nullptr;  // wired, optional: shown when there is no camera
  int CualCam = 0;
  glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Escala{1.0f};

 private:
  engine::MeshRenderer* Plano() const;
};
