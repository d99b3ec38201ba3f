#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

// The backup request of the creature's record: the endpoint's address followed by
// "apis/criatura.php" and a query of 22 fields in a fixed order.
namespace nube {

// The needs the request carries: the creature's values in memory, not the stored ones.
struct Necesidades {
  int Estado = 0;
  int Suenio = 0;
  int Suciedad = 0;
  int Comida = 0;
};

// Escapes a value for the query: UTF-8 bytes, a space becomes "+", control bytes, bytes
// above 0x7E and the characters @&;:<>=?"'/\!#%+$,{}|^[]` become "%" and two lower-case
// hex digits; every other byte is copied.
std::string Escapa(std::string_view texto);

// The whole request text. `base` is the endpoint's scheme and host; a missing "/" at its
// end is added. Every text value is escaped, the device identifier and the social account
// identifier too.
std::string Peticion(std::string_view base, std::string_view cliente, const engine::PrefStore& store,
                     const Necesidades& necesidades);

}  // namespace nube
