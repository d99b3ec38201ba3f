#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Makes a retained-UI button draggable: held, it follows the finger (its position in screen
// pixels); let go, it goes back home. It does nothing else.
class botonesponjalimp : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "botonesponjalimp"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;
  bool OnPointerDown(const engine::PointerEvent& event) override;
  bool OnPointerUp(const engine::PointerEvent& event) override;

  void BotonPulsado();  // pointer down on the button
  void SoltamosBoton();  // pointer up: back home

  bool Pillada = false;
  glm::vec3 PosOrig{0.0f};  // where it sat when the scene started, screen pixels

 private:
  glm::vec3 EnPantalla() const;
  void Coloca(glm::vec3 pixeles);
};
