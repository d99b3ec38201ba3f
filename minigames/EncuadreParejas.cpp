#include "minigames/EncuadreParejas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"

namespace {

// Left between the board and the area's top and bottom, in reference pixels, so the tiles'
// rocking and the first turn never touch the banner or the screen's edge.
constexpr float kMargen = 24.0f;
// Only this much above the table is drawn: the won tiles flying up to the lens vanish there.
constexpr float kSobreLaMesa = 4.0f;
// The display's column down the left edge, in reference pixels, margin included.
constexpr float kColumnaMarcador = 140.0f;
// The creature as the lens sees it, in units on the table: how wide it shows, the gap it keeps
// from the board, and the height of its middle above the table.
constexpr float kAnchoAvatar = 3.8f;
constexpr float kHuecoAvatar = 0.4f;
constexpr float kAltoAvatar = 1.2f;

}  // namespace

const engine::FieldTableBase* EncuadreParejas::Fields() const {
  using E = EncuadreParejas;
  static const engine::FieldTable<E> table{
      {"Camara", [](const E& e) { return e.Camara ? engine::FieldText(e.Camara->transform().Position()) : std::string("null"); }},
  };
  return &table;
}

void EncuadreParejas::Start() {
  if (!Camara) return;
  const auto* camera = Camara->GetComponent<engine::Camera>();
  erguido_.camara = Camara->transform().Position();
  erguido_.nearClip = camera ? camera->nearClip : erguido_.nearClip;
  if (Avatar) erguido_.avatar = avatarEnUso_ = Avatar->transform().Position();
  listo_ = true;
  Encuadra();
}

void EncuadreParejas::Update() { Encuadra(); }

EncuadreParejas::Encuadre EncuadreParejas::Para(const engine::UiLayout& l, float fieldOfView,
                                                 const Encuadre& erguido) const {
  const glm::vec2 pantalla = l.screen.Size();
  const glm::vec2 area = l.area.Size();
  if (!l.landscape || pantalla.y <= 0.0f || area.y <= 0.0f) return erguido;
  const float tanMitad = std::tan(glm::radians(fieldOfView) * 0.5f);
  // The height that puts the board's depth across the area's height, less the margins.
  const float alto = std::max(area.y - 2.0f * kMargen * l.scale, 1.0f);
  const glm::vec2 tablero = TableroMax - TableroMin;
  // Across, the board and the creature share the width right of the display's column: as a
  // pair in the middle of it, the board nearer the display. On a screen too narrow for both
  // at that height (a 4:3 window) the camera rises until they fit.
  const float izquierda = l.area.min.x + kColumnaMarcador * l.scale;
  const float ancho = std::max(l.area.max.x - kMargen * l.scale - izquierda, 1.0f);
  const float juntos = tablero.x + kHuecoAvatar + kAnchoAvatar;
  const float h = std::max(tablero.y / alto, juntos / ancho) * pantalla.y / (2.0f * tanMitad);
  // World units per screen pixel on the table (the screen's right is +x, its top +z).
  const float unidad = 2.0f * h * tanMitad / pantalla.y;
  const float libre = ancho * unidad;
  const float inicio = izquierda * unidad + std::max((libre - juntos) * 0.5f, 0.0f);
  const float centroTablero = inicio + tablero.x * 0.5f;  // on the table, from the screen's left
  const float centroAvatar = inicio + tablero.x + kHuecoAvatar + kAnchoAvatar * 0.5f;
  const glm::vec2 medio = (TableroMin + TableroMax) * 0.5f;
  const float centroPantallaY = l.area.Center().y * unidad;
  Encuadre e;
  e.camara = {medio.x + pantalla.x * 0.5f * unidad - centroTablero, h,
              medio.y - (centroPantallaY - pantalla.y * 0.5f * unidad)};
  e.nearClip = std::max(h - kSobreLaMesa, 0.3f);
  // The creature stands up towards the lens, so it shows larger and further out than a point
  // on the table: it goes where its middle, seen from the lens, meets its place on the table.
  const float acerca = (h - kAltoAvatar) / h;
  const float xAvatar = e.camara.x + (centroAvatar - pantalla.x * 0.5f * unidad) * acerca;
  // A little below the middle, clear of the pause button in the corner above.
  const float zAvatar = e.camara.z + (medio.y - tablero.y * 0.12f - e.camara.z) * acerca;
  e.avatar = {xAvatar, erguido.avatar.y, zAvatar};
  return e;
}

void EncuadreParejas::Encuadra() {
  if (!listo_ || !Camara) return;
  auto* camera = Camara->GetComponent<engine::Camera>();
  if (!camera) return;
  const Encuadre e = Para(engine().uiLayout(), camera->EffectiveFieldOfView(), erguido_);
  Camara->transform().SetPosition(e.camara);
  camera->nearClip = e.nearClip;
  if (Avatar && e.avatar != avatarEnUso_) {
    Avatar->transform().SetPosition(Avatar->transform().Position() + (e.avatar - avatarEnUso_));
    avatarEnUso_ = e.avatar;
  }
}
