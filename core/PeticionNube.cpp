#include "core/PeticionNube.h"

#include "core/ClavesGuardadas.h"
#include "engine/PrefStore.h"

namespace nube {

namespace {

constexpr std::string_view kReservados = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

std::string Escapa(std::string_view texto) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string fuera;
  fuera.reserve(texto.size());
  for (const char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      fuera += '+';
    } else if (byte < 0x20 || byte > 0x7E || kReservados.find(c) != std::string_view::npos) {
      fuera += '%';
      fuera += kHex[byte >> 4];
      fuera += kHex[byte & 0x0F];
    } else {
      fuera += c;
    }
  }
  return fuera;
}

std::string Peticion(std::string_view base, std::string_view cliente, const engine::PrefStore& store,
                     const Necesidades& necesidades) {
  std::string texto(base);
  if (!texto.empty() && texto.back() != '/') texto += '/';
  const auto entero = [&](std::string_view campo, int valor) {
    texto += campo;
    texto += std::to_string(valor);
  };
  const auto guardado = [&](std::string_view campo, std::string_view clave) { entero(campo, store.GetInt(clave)); };
  const auto escapado = [&](std::string_view campo, std::string_view valor) {
    texto += campo;
    texto += Escapa(valor);
  };
  texto += "apis/criatura.php?accion=grabajugador";
  escapado("&cliente=", cliente);
  escapado("&nombre=", store.GetString(claves::Nombre));
  guardado("&nacimiento=", claves::Nacimiento);
  escapado("&colorojo=", store.GetString(claves::ColorOjo));
  escapado("&colorpiel=", store.GetString(claves::ColorPiel));
  guardado("&sepojos=", claves::SepOjos);
  guardado("&tamojos=", claves::TamOjos);
  guardado("&aspecto=", claves::Aspecto);
  guardado("&forma=", claves::Forma);
  guardado("&piel=", claves::Piel);
  guardado("&boca=", claves::Boca);
  entero("&estado=", necesidades.Estado);
  entero("&suenio=", necesidades.Suenio);
  entero("&suciedad=", necesidades.Suciedad);
  entero("&comida=", necesidades.Comida);
  guardado("&monedas=", claves::Monedas);
  guardado("&fondo=", claves::Fondo);
  guardado("&fondoactual=", claves::FondoActual);
  guardado("&props=", claves::Props);
  guardado("&propactual=", claves::PropActual);
  escapado("&facebookid=", store.GetString(claves::FaceBookId));
  return texto;
}

}  // namespace nube
