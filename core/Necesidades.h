#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

// The pet's five needs.
enum class Necesidad { Estado, Comida, Suciedad, Suenio, Enfermo };

// When a stored need becomes durable: at once (a meal, a bath, a dose, the potion, leaving a
// room), or with the next save of the room, which every way out of it makes (petting's many
// small steps).
enum class Guardado { Ahora, ConLaSala };

// The needs as the saved game holds them, and the one place that writes them. Every value it
// hands out or stores lies in 0..100: a value from outside (a damaged store, a sum past the
// end) is brought in, never wrapped. A need never stored reads as a new creature's. The rules
// that change the needs (rates, gains, the wash) stay with the behaviours that apply them.
class Necesidades {
 public:
  static constexpr int kMinimo = 0;
  static constexpr int kMaximo = 100;
  // Every need, in the order the main room's exit writes them.
  static constexpr std::array kTodas{Necesidad::Estado, Necesidad::Suenio, Necesidad::Suciedad, Necesidad::Comida,
                                     Necesidad::Enfermo};

  Necesidades(engine::PrefStore& store, engine::Log& log) : store_(store), log_(log) {}

  // The key a need is stored under, and what a creature that never stored it has.
  static std::string_view Clave(Necesidad n);
  static int PorDefecto(Necesidad n);

  // The stored need, in range; one brought in from outside the range says so in the log.
  int Lee(Necesidad n) const;
  // Stores these needs (each brought into range), and saves them at once when told to.
  void Pon(std::initializer_list<std::pair<Necesidad, int>> valores, Guardado cuando);
  void Pon(Necesidad n, int valor, Guardado cuando) { Pon({{n, valor}}, cuando); }
  // The stored need plus `cambio`, held at the range's ends; stored like Pon. The new value.
  int Suma(Necesidad n, int cambio, Guardado cuando);
  // A newly adopted creature starts from the default needs, whatever the one before it left
  // in the store; saved with the adoption.
  void Nuevas();

 private:
  engine::PrefStore& store_;
  engine::Log& log_;
};
