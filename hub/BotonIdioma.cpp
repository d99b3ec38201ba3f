/*
 * Switches the game's language from one button. A tap reaches Cambia by name through the message
 * table; it applies the language that follows the current one, logs it and rewrites the label. The
 * current language is read from the engine each time.
 */
#include "hub/BotonIdioma.h"

#include <string>

#include "core/Idiomas.h"
#include "engine/Engine.h"
#include "engine/Text.h"

const engine::MessageTableBase* BotonIdioma::Messages() const {
  static const engine::MessageTable<BotonIdioma> table{{"Cambia", &BotonIdioma::Cambia}};
  return &table;
}

const engine::FieldTableBase* BotonIdioma::Fields() const {
  using B = BotonIdioma;
  // A lambda, since the language is the engine's and no member holds it.
  static const engine::FieldTable<B> table{
      {"Idioma", [](const B& b) { return b.engine().translations().Language(); }},
  };
  return &table;
}

void BotonIdioma::Start() { Muestra(); }

void BotonIdioma::Cambia() {
  idiomas::Cambia(engine(), idiomas::Siguiente(engine().translations().Language()));
  log().Write("idioma: " + engine().translations().Language());
  Muestra();
}

void BotonIdioma::Muestra() {
  // Written in Spanish like every text of the game; the table shows it in the language named.
  if (Texto) Texto->text = "Idioma: " + std::string(idiomas::Nombre(engine().translations().Language()));
}
