#include "hub/PeticionCriatura.h"

#include <algorithm>
#include <string>

#include "core/ClavesGuardadas.h"
#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "core/controlboton.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "hub/interfacejuegoprin.h"

namespace {

// The rooms that care for a need, and the main room's message that leaves for each.
struct Cuidado {
  Necesidad necesidad;
  const salas::Sala& sala;
};
constexpr Cuidado kCuidados[] = {{Necesidad::Comida, salas::SalaDe("cocina")},
                                 {Necesidad::Suciedad, salas::SalaDe("bathroom")},
                                 {Necesidad::Suenio, salas::SalaDe("habitacion")}};

std::size_t Indice(Necesidad n) { return static_cast<std::size_t>(n); }

}  // namespace

const engine::MessageTableBase* PeticionCriatura::Messages() const {
  static const engine::MessageTable<PeticionCriatura> table{{"Atiende", &PeticionCriatura::Atiende}};
  return &table;
}

const engine::FieldTableBase* PeticionCriatura::Fields() const {
  using P = PeticionCriatura;
  static const engine::FieldTable<P> table{
      {"Pide", [](const P& p) { return p.Pide ? std::string(Necesidades::Clave(*p.Pide)) : std::string(); }},
      {"Bocadillo.active", [](const P& p) { return engine::FieldText(p.Bocadillo && p.Bocadillo->ActiveSelf()); }},
      {"Texto", [](const P& p) {
         return p.Texto && p.Texto->gameObject().ActiveSelf() ? p.Texto->text : std::string();
       }}};
  return &table;
}

std::optional<Necesidad> PeticionCriatura::QuePide(int estado, int comida, int suciedad, int suenio, int enfermo) {
  // Medicine is what a sick creature needs first: while sick, petting cannot cheer it up.
  if (enfermo >= interfacejuegoprin::kEnfermoParaCura) return Necesidad::Enfermo;
  struct Valor {
    Necesidad necesidad;
    int valor;
  };
  // In the order a tie goes.
  const Valor valores[] = {{Necesidad::Comida, comida},
                           {Necesidad::Suciedad, suciedad},
                           {Necesidad::Suenio, suenio},
                           {Necesidad::Estado, estado}};
  std::optional<Necesidad> pide;
  int menor = controlboton::kBajo;
  for (const Valor& v : valores) {
    if (v.valor < menor) {
      pide = v.necesidad;
      menor = v.valor;
    }
  }
  return pide;
}

void PeticionCriatura::Start() {
  Pide.reset();
  if (Bocadillo) Bocadillo->SetActive(false);
}

void PeticionCriatura::Update() {
  if (!Criatura || !Bocadillo) return;
  const std::optional<Necesidad> pide = QuePide(Criatura->Estado, Criatura->Comida, Criatura->Suciedad,
                                                bixoprincipal::Suenio, bixoprincipal::Enfermo);
  if (pide != Pide) {
    Pide = pide;
    Bocadillo->SetActive(Pide.has_value());
    if (Pide) {
      const bool linea = *Pide == Necesidad::Enfermo;
      if (Icono) {
        Icono->texture = Iconos[Indice(*Pide)];
        // With a line the icon sits over it; alone, in the middle.
        Icono->transform().SetLocalPosition({0.0f, linea ? 56.0f : 0.0f, 0.0f});
      }
      if (Texto) Texto->gameObject().SetActive(linea);
      const glm::vec2 tamano = linea ? TamanoConLinea : Tamano;
      if (auto* rect = Bocadillo->GetComponent<engine::RectTransform>()) rect->size = tamano;
      if (auto* rect = Nube ? Nube->GetComponent<engine::RectTransform>() : nullptr) rect->size = tamano - 2.0f * Borde;
    }
  }
  if (Pide) Coloca();
}

void PeticionCriatura::Coloca() {
  auto* rect = Bocadillo->GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine().MainCamera();
  if (!rect || !camera) return;
  const glm::vec3 cabeza = camera->WorldToScreenPoint(Criatura->transform().Position() + Cabeza);
  // Laid out from the layout area's bottom-left corner, in layout pixels; the foot is the
  // bubble's bottom middle.
  const engine::UiLayout layout = engine().uiLayout();
  const glm::vec2 area = layout.area.Size() / layout.scale;
  rect->anchor = {0.0f, 0.0f};
  rect->pivot = {0.5f, 0.0f};
  glm::vec2 pie{(cabeza.x - layout.area.min.x) / layout.scale, (cabeza.y - layout.area.min.y) / layout.scale};
  float margen = MargenArriba;
  if (layout.landscape) {
    pie += glm::vec2(-ApartadoApaisado.x - rect->size.x * 0.5f, ApartadoApaisado.y);
    margen = MargenArribaApaisado;
  } else {
    pie += Aparte;
  }
  // Kept whole inside the area, below what runs along its top.
  pie.x = std::clamp(pie.x, rect->size.x * 0.5f, std::max(area.x - rect->size.x * 0.5f, rect->size.x * 0.5f));
  pie.y = std::min(pie.y, area.y - margen - rect->size.y);
  // Beside a head low on a short turned screen, it still stands on the area's floor.
  if (layout.landscape) pie.y = std::max(pie.y, 0.0f);
  Bocadillo->transform().SetLocalPosition({pie, 0.0f});
}

void PeticionCriatura::Atiende() {
  if (!Pide || !Sala) return;
  switch (*Pide) {
    case Necesidad::Enfermo:
      // A dose when there is one; otherwise the shop's care tab, where medicine is sold.
      if (prefs().GetInt(claves::Medicina) > 0) {
        Sala->AplicaMedicina();
      } else {
        Sala->AbreTienda();
        Sala->AbrePestanaTienda(3);
      }
      return;
    case Necesidad::Estado:
      Sala->Avisa("Acaríciala con el dedo para animarla");
      return;
    default:
      break;
  }
  for (const Cuidado& c : kCuidados) {
    if (c.necesidad == *Pide) {
      engine().Invoke(*Sala, c.sala.boton);
      return;
    }
  }
}
