#include "rooms/espejo.h"

#include "engine/Engine.h"
#include "engine/FrameReader.h"
#include "engine/RenderModel.h"

const engine::FieldTableBase* espejo::Fields() const {
  using T = espejo;
  static const engine::FieldTable<T> table{
      {"lecturas", [](const T& t) { return std::to_string(t.lecturas); }},
      {"RenderedTexture", [](const T&) {
         return RenderedTexture ? std::to_string(RenderedTexture->width) + "x" + std::to_string(RenderedTexture->height)
                                : std::string("null");
       }},
  };
  return &table;
}

void espejo::Start() {
  auto textura = std::make_shared<engine::Texture>();
  textura->name = "RenderedTexture";
  textura->width = kAncho;
  textura->height = kAlto;
  // Opaque black until the first frame is read.
  textura->pixels.assign(static_cast<std::size_t>(kAncho) * kAlto * 4, 0);
  for (std::size_t i = 3; i < textura->pixels.size(); i += 4) textura->pixels[i] = 255;
  RenderedTexture = textura;
  if (Mat) Mat->mainTexture = RenderedTexture;
}

void espejo::OnPostRender() {
  engine::FrameReader* reader = engine().frameReader();
  if (!reader || !RenderedTexture) return;
  if (reader->ReadInto(0, 0, kAncho, kAlto, *RenderedTexture)) ++lecturas;
}
