/*
 * Looks up a painting by the object's own name and puts its texture and repeat on the material, so
 * the name must match a known background.
 */
#include "scenes/BackdropPainter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "scenes/content/BackgroundArt.h"

namespace scenes {

void BackdropPainter::Start() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  const content::BackdropArt art = content::PaintedBackdrop(gameObject().Name());
  // An unknown name leaves the material as it was.
  if (!art.texture) {
    log().Error("BackdropPainter: no painting for the background \"" + gameObject().Name() + "\"");
    return;
  }
  material->mainTexture = art.texture;
  material->mainTextureScale = art.repeat;
}

}  // namespace scenes
