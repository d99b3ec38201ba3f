/*
 * Puts the live image of a device camera on this object's own mesh and switches between the first
 * two cameras. Start takes the texture, the camera list and the starting pose once, then opens
 * camera 0; later calls work from those stored values. CualCam is the state the methods share:
 * ConmutaCamara stops the camera, moves the index and lets EnciendeCam open whatever it now points
 * to. OnDestroy stops a camera that is still running.
 */
#include "rooms/transparente.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Transform.h"

const engine::MessageTableBase* transparente::Messages() const {
  static const engine::MessageTable<transparente> table{
      {"EnciendeCam", &transparente::EnciendeCam},
      {"ApagaCamara", &transparente::ApagaCamara},
      {"ConmutaCamara", &transparente::ConmutaCamara},
      {"Rota", &transparente::Rota},
  };
  return &table;
}

const engine::FieldTableBase* transparente::Fields() const {
  using T = transparente;
  static const engine::FieldTable<T> table{
      {"CualCam", &T::CualCam},
      {"baseRotation", &T::baseRotation},
      {"Escala", &T::Escala},
      {"devices", [](const T& t) { return std::to_string(t.devices.size()); }},
      {"camara", [](const T& t) { return t.CualCam >= 0 && static_cast<std::size_t>(t.CualCam) < t.devices.size()
                                             ? t.devices[static_cast<std::size_t>(t.CualCam)]
                                             : std::string("null"); }},
      {"running", [](const T& t) { return engine::FieldText(t.engine().cameras().Running()); }},
      {"BtnCamara.active", [](const T& t) { return engine::FieldText(t.BtnCamara && t.BtnCamara->ActiveSelf()); }},
      {"AvisoSinCamara.active",
       [](const T& t) { return engine::FieldText(t.AvisoSinCamara && t.AvisoSinCamara->ActiveSelf()); }},
      {"localScale", [](const T& t) { return engine::FieldText(t.transform().LocalScale()); }},
      {"localRotation", [](const T& t) { return engine::FieldText(t.transform().LocalRotation()); }},
      {"mainTexture", [](const T& t) {
         const engine::MeshRenderer* plano = t.Plano();
         const engine::Material* m = plano ? plano->material() : nullptr;
         return m && m->mainTexture ? m->mainTexture->name : std::string("null");
       }},
      {"_TextureRotation", [](const T& t) {
         const engine::MeshRenderer* plano = t.Plano();
         // A plane without a renderer or material reads as "null", and so does a property that is
         // absent or holds something other than a matrix.
         const engine::Material* m = plano ? plano->material() : nullptr;
         if (!m) return std::string("null");
         const auto it = m->properties.find("_TextureRotation");
         const glm::mat4* r = it == m->properties.end() ? nullptr : std::get_if<glm::mat4>(&it->second);
         if (!r) return std::string("null");
         // The image's x axis after the turn, enough to tell 0, 90 and 180 degrees apart.
         return engine::FieldText(glm::vec3((*r)[0]));
       }},
  };
  return &table;
}

engine::MeshRenderer* transparente::Plano() const { return gameObject().GetComponent<engine::MeshRenderer>(); }

void transparente::Start() {
  engine::CameraService& cameras = engine().cameras();
  webcamTexture = cameras.texture();
  devices = cameras.Devices();
  // The pose is kept before any switch mirrors the plane, so ConmutaCamara can return to it
  // exactly.
  baseRotation = transform().LocalRotation();
  Escala = transform().LocalScale();
  CualCam = 0;
  if (BtnCamara) BtnCamara->SetActive(devices.size() >= 2);
  if (AvisoSinCamara) AvisoSinCamara->SetActive(devices.empty());
  if (devices.empty()) {
    log().Write("Camara: no hay ninguna");
    return;
  }
  EnciendeCam();
}

void transparente::OnDestroy() {
  // However the room is left, the camera does not go on running behind the next one.
  if (engine().cameras().Running()) engine().cameras().Stop();
}

void transparente::EnciendeCam() {
  if (devices.empty()) return;
  // Only the first two cameras are offered; an index past the list opens nothing.
  if (CualCam < 0 || static_cast<std::size_t>(CualCam) >= devices.size()) {
    log().Write("Camara: no hay camara " + std::to_string(CualCam));
    return;
  }
  engine::CameraService& cameras = engine().cameras();
  const std::string& nombre = devices[static_cast<std::size_t>(CualCam)];
  cameras.Select(nombre);
  log().Write(nombre);
  // Start is skipped while a camera runs, so a change of camera needs ApagaCamara first, as
  // ConmutaCamara does.
  if (!cameras.Running()) cameras.Start();
  if (engine::MeshRenderer* plano = Plano(); plano && plano->material()) plano->material()->mainTexture = webcamTexture;
}

void transparente::ApagaCamara() {
  engine::CameraService& cameras = engine().cameras();
  if (!cameras.Running()) return;
  log().Write("Camara apagada");
  cameras.Stop();
}

// The index goes 0, 1, 0. From 0 it becomes 1 and the x scale changes sign, say 3 to -3; from 1 it
// reaches 2, wraps to 0 and the stored scale and rotation come back, so mirroring never builds up.
void transparente::ConmutaCamara() {
  ApagaCamara();
  const int anterior = CualCam;
  ++CualCam;
  if (anterior == 0) {
    glm::vec3 escala = transform().LocalScale();
    escala.x = -escala.x;
    transform().SetLocalScale(escala);
  }
  if (CualCam == 2) {
    CualCam = 0;
    transform().SetLocalScale(Escala);
    transform().SetLocalRotation(baseRotation);
  }
  // With no second camera in the list, index 1 is only logged here and the camera stays stopped
  // until the next switch wraps to 0.
  EnciendeCam();
}

void transparente::Rota() {
  engine::MeshRenderer* plano = Plano();
  if (!plano || !plano->material()) return;
  // The turn starts from the identity, not from the stored matrix, so repeated calls leave the
  // same 90 degrees: the x axis (1, 0, 0) becomes (0, 1, 0). The object's own rotation is
  // untouched.
  const glm::mat4 giro = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  plano->material()->properties["_TextureRotation"] = giro;
}
