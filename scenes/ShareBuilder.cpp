#include "scenes/ShareBuilder.h"

#include "ads/ShareScreenShot.h"
#include "core/GameSettings.h"
#include "core/PeticionNube.h"
#include "engine/Engine.h"
#include "engine/Text.h"

namespace scenes {

ShareScreenShot& BuildShareButton(engine::Engine& engine, engine::GameObject& canvas, const ui::Place& place,
                                  const ui::Place& notice) {
  engine::GameObject& holder = engine.CreateObject("Compartir");
  auto& share = holder.AddComponent<ShareScreenShot>();
  const engine::Settings& settings = engine.settings();
  share.AndroidUrl = "https://" + settings.Get(ajustes::kStoreHost) +
                     "/store/apps/details?id=" + nube::Escapa(settings.Get(ajustes::kAppPackageId));
  share.CanvasInt = &canvas;
  ui::Button(engine, canvas, "BotonCompartir", place, "Foto", {0.85f, 0.35f, 0.65f, 1.0f},
             engine::UiBinding::To(share, "ButtonShare"), 32);
  engine::GameObject& aviso = ui::Panel(engine, canvas, "AvisoCompartir", notice, {0.1f, 0.1f, 0.12f, 0.85f});
  const float ancho = notice.size.x - 20.0f;
  share.PanelAviso = &aviso;
  share.Aviso = ui::Label(engine, aviso, "AvisoCompartirTexto", {{0.5f, 0.5f}, {0.0f, 20.0f}, {ancho, 40.0f}}, " ", 21)
                    .GetComponent<engine::Text>();
  share.AvisoCarpeta =
      ui::Label(engine, aviso, "AvisoCompartirCarpeta", {{0.5f, 0.5f}, {0.0f, -22.0f}, {ancho, 36.0f}}, " ", 18,
                {0.85f, 0.85f, 0.9f, 1.0f})
          .GetComponent<engine::Text>();
  return share;
}

void BuildPrincipalShare(engine::Engine& engine, engine::GameObject& canvas) {
  // The notice over the wall, right of the status tiles.
  ShareScreenShot& share = BuildShareButton(engine, canvas, {{1.0f, 1.0f}, {-86.0f, -262.0f}, {140.0f, 96.0f}},
                                            {{0.5f, 0.5f}, {76.0f, 120.0f}, {540.0f, 100.0f}});
  // Turned: the button left of the coins in the top-right corner, the notice along the bottom
  // over the name plate, clear of the thought bubble beside the creature's head.
  if (engine::GameObject* boton = engine.FindIncludingInactive("BotonCompartir")) {
    ui::InLandscape(*boton, {{1.0f, 1.0f}, {-318.0f, -58.0f}, {140.0f, 96.0f}});
  }
  if (share.PanelAviso) ui::InLandscape(*share.PanelAviso, {{0.5f, 0.0f}, {0.0f, 62.0f}, {540.0f, 100.0f}});
  // The creature's age sits outside the room's canvas; the picture leaves it out too.
  if (engine::GameObject* edad = engine.FindIncludingInactive("DiasVidaInfo")) share.OtraInterfaz.push_back(edad);
}

}  // namespace scenes
