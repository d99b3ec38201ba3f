#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/Necesidades.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

class bixoprincipal;
class interfacejuegoprin;

namespace engine {
class GameObject;
class Image;
class Text;
struct Texture;
}  // namespace engine

// The main room's creature asks for what it needs. While a need is low, or the creature is
// sick enough for medicine to work, a thought bubble over its head shows that need's icon
// (the tile's own): medicine first, then the lowest need; a sick creature's bubble also says
// that medicine helps.
// A tap on the bubble goes where the need is cared for, the way the room's buttons go (the
// needs are stored first): the kitchen, the bathroom, the bedroom; the medicine, or the
// shop's care tab when there is none; and for a sad creature, a hint to pet it.
//
//   Criatura (reads) -> PeticionCriatura -> Bocadillo (icon, line), Sala (room changes, notices)
class PeticionCriatura : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "PeticionCriatura"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // What a creature with these needs asks for: medicine, when it is sick enough for a dose
  // to be given; otherwise the lowest of the needs below the tiles' low mark (on a tie food,
  // then bath, sleep and mood). Nothing when all is well.
  static std::optional<Necesidad> QuePide(int estado, int comida, int suciedad, int suenio, int enfermo);

  // The bubble's tap: goes to what cares for the need asked for.
  void Atiende();

  // Wired in the scene.
  bixoprincipal* Criatura = nullptr;       // whose needs are read
  interfacejuegoprin* Sala = nullptr;      // the room's controller: room changes, the shop, notices
  engine::GameObject* Bocadillo = nullptr;  // the bubble, a button; hidden while nothing is asked
  engine::GameObject* Nube = nullptr;      // the cloud inside the bubble's rim
  engine::Image* Icono = nullptr;          // the need's icon in it
  engine::Text* Texto = nullptr;           // its line: shown only for a sick creature
  std::array<std::shared_ptr<engine::Texture>, 5> Iconos{};  // by need, in the order of Necesidad
  // Where the bubble's foot goes: this far (world units) from the creature's centre, about
  // the top of its head, and then this far (layout pixels) up and to the right.
  glm::vec3 Cabeza{0.0f, 1.1f, 0.0f};
  glm::vec2 Aparte{40.0f, 56.0f};
  float MargenArriba = 180.0f;  // layout pixels kept clear above it: the age and the coins
  // Turned, the tiles run along the top: the bubble goes beside the head on its left, its
  // right edge this far left of the top of the head and its foot this far up from it.
  glm::vec2 ApartadoApaisado{150.0f, -60.0f};
  float MargenArribaApaisado = 160.0f;  // layout pixels kept clear above it: the tiles
  float Borde = 6.0f;           // the rim round the cloud, layout pixels
  glm::vec2 Tamano{180.0f, 160.0f};           // the bubble with its icon alone, layout pixels
  glm::vec2 TamanoConLinea{300.0f, 236.0f};  // with the icon over its line (two rows of text)

  std::optional<Necesidad> Pide{};  // what is asked for now (set here)

 private:
  void Coloca();
};
