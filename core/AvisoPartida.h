#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"

// Tells the player what happened to the saved game (it could not be read, it can only be
// read, it was damaged and salvaged, a foreign journal was set aside, the disk is full):
// one message box over whatever scene is up, each kind of news once per run. Lives on an
// object kept across scene loads. A notice kept across runs (a salvage) is marked seen once it
// is on screen.
class AvisoPartida : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "AvisoPartida"; }
  const engine::MessageTableBase* Messages() const override;

  void Update() override;
  void OnGUI() override;
  // The message's button: closes it and shows the next one, if any.
  void Cierra();

  // The lines of a notice as the player reads them.
  static std::vector<std::string> Texto(const engine::StoreNotice& aviso);
  // The message on screen now (empty: none).
  const std::vector<std::string>& Abierto() const { return abierto_; }

 private:
  // The message box's shape in reference pixels: its size, the text column's width, the
  // body lines' spacing, top and font size, and the button's corner.
  struct Caja {
    float ancho = 0.0f;
    float alto = 0.0f;
    float texto = 0.0f;
    float linea = 0.0f;
    float primera = 0.0f;
    float letra = 0.0f;
    glm::vec2 boton{0.0f};
  };
  static Caja CajaVertical(std::size_t lineas);
  static Caja CajaApaisada(std::size_t lineas, float altoArea);

  void Bloquea();
  std::uint64_t bloqueo_ = 0;  // the dimmer that holds the pointer while a message is open
  struct Pendiente {
    std::vector<std::string> lineas;
    engine::StoreNotice aviso;
  };
  std::deque<Pendiente> pendientes_;
  std::vector<std::string> abierto_;
  std::set<engine::StoreNotice::Kind> mostrados_;
};
