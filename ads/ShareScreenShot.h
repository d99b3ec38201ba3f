#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The share button's behaviour: a picture of the whole screen without the interface, kept as
// a PNG in the data folder (a new file each time, never over an earlier one), opened by the
// platform and handed to its share service with an invitation text that carries the store
// link. A press while a picture is being taken only logs.
class ShareScreenShot : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "ShareScreenShot"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  // Bound to the share button.
  void ButtonShare();
  // Hands the last picture and the invitation to the platform's share service.
  void ShareMethode();
  // The invitation text: the fixed words and the store link.
  std::string Invitacion() const { return "My Zuduvo, download in " + AndroidUrl; }
  // The picture's file name for a local time: "tarvelon" + "yyyy-MM-dd-HHmmss" + ".png";
  // from the second picture of the same second on, "-2", "-3"... before ".png".
  static std::string NombreFoto(double utcSeconds, int repeticion = 1);

  bool isProcessing = false;
  std::string AndroidUrl;  // the store link (wired in the scene)
  std::string shareScore = "0";
  float width = 0.0f;
  float height = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  std::string destination;  // the last picture's full path
  engine::GameObject* CanvasInt = nullptr;  // the interface, hidden while the picture is taken
  // Pieces of the interface outside CanvasInt (the main room's age label), hidden with it and
  // then left as they were.
  std::vector<engine::GameObject*> OtraInterfaz{};
  // Optional: the notice of what the share did, its first line (the file) and its second
  // (the folder the picture is in, and what the share service says).
  engine::Text* Aviso = nullptr;
  engine::Text* AvisoCarpeta = nullptr;
  engine::GameObject* PanelAviso = nullptr;  // optional: shown with the notice
  float TiempoAviso = 4.0f;  // seconds the notice stays up
  float avisoRestante = 0.0f;

 private:
  engine::Sequence Captura();
  // Writes the bytes to a new file in the data folder; the path, or "" when it could not.
  std::string GuardaNueva(const std::vector<std::uint8_t>& png);
  void MuestraAviso(const std::string& servicio);
  void MuestraPanelAviso(bool visible);
};
