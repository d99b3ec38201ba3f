#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

// The start menu: the coin count, the music switch, Play, the options and shop panels over
// a dimming panel, and the four outbound links. The back key closes the open panel, or
// quits when none is open.
class menuini : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "menuini"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // The click, on this object's audio source, only while that source is enabled.
  void SoloBeep();
  // Stores and saves the switch state under "Musica" and mutes or unmutes "MusicaFondo".
  void MusicaOn();
  // Play: stores the coins and the switch, then opens the main room for a player with a
  // creature, else the creature selection.
  void BtnJugar();
  void BtnOpciones();
  void CierraOpciones();
  void BtnTienda();
  void CierraTienda();
  // The outbound links: this app's store page, the maker's social page, video channel and
  // other apps. Every address part comes from the deployment's settings.
  void BtnRate();
  void BtnFacebook();
  void BtnYoutube();
  void BtnMasJuegos();

  engine::GameObject* Loading = nullptr;        // shown just before the next scene loads
  engine::GameObject* PanelOpciones = nullptr;
  engine::GameObject* PanelOscuro = nullptr;    // full-screen image behind an open panel
  engine::GameObject* PanelTienda = nullptr;
  engine::Toggle* Music = nullptr;               // the music switch
  engine::Text* MisMonedas = nullptr;            // shows the coins
  static inline int Monedas = 0;                 // class-wide coins: read at start, stored on Play
  std::shared_ptr<const engine::AudioClip> Beep{};
  engine::Color cpanelOscuro{};                  // the dimming panel's wired colour, captured at start
  engine::Color colorfinal{0.0f, 0.0f, 0.0f, 0.75f};  // what the dimming panel fades towards

 private:
  void CierraPanel(engine::GameObject* panel);
  void Abre(const std::string& url);
  // A host setting, or nothing (with a log line) when it is not a plain host name.
  std::optional<std::string> Host(std::string_view setting);
};
