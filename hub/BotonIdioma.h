#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// The options' language button: it names the language in force ("Idioma: Español") and a
// tap switches to the other one, stored at once. Every text on screen follows from the next
// frame, this button's own included.
//
// Messages: "Cambia".
class BotonIdioma : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "BotonIdioma"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Cambia();

  engine::Text* Texto = nullptr;

 private:
  void Muestra();
};
