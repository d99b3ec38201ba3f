#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// One tile of the memory pairs game. It lies face down rocking gently, turns face up (or back)
// on "Gira", ignores "Gira" once "Bloquea" has locked it (its pair was found), and flies away
// spinning on "Finaliza" at the end of the game. It moves itself, frame by frame.
class ficha : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ficha"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void Gira();  // turn over, unless locked
  void Bloquea();  // locked: "Gira" is ignored from now on
  void Finaliza();  // fly away

  bool sentido = false;  // rocking direction: set = decreasing
  glm::quat inic{1.0f, 0.0f, 0.0f, 0.0f};  // local rotation face down
  glm::quat Posgiro{1.0f, 0.0f, 0.0f, 0.0f};  // target while face up, deliberately not unit length
  bool Girado = false;  // face up, or turning face up
  glm::vec3 Posini{0.0f};  // world position at start
  bool Girando = false;  // a turn is in progress
  bool Bloqueada = false;
  bool Final = false;  // flying away
  float VelEscape = 0.0f;  // blend rate of the fly-away, per second
  glm::vec3 DestinoFinal{0.0f};  // where it flies to

  // The normalised linear blend of two quaternions: component-wise towards `to` (its sign
  // flipped when the two point apart), then normalised. `to` need not be unit length.
  static glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t);

 private:
  void Mece(float dt);
  void MuestraCara(bool visible) const;
};
