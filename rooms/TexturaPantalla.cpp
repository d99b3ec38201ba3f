#include "rooms/TexturaPantalla.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"

const engine::FieldTableBase* TexturaPantalla::Fields() const {
  using T = TexturaPantalla;
  static const engine::FieldTable<T> table{
      {"enabled", [](const T& t) { return engine::FieldText(t.Enabled()); }},
      {"pixelInset", [](const T& t) {
         const Inset& i = t.inset_;
         return engine::FieldText(glm::vec3(i.x, i.y, i.width)) + " " + engine::FieldText(i.height);
       }},
      {"x", [](const T& t) { return engine::FieldText(t.inset_.x); }},
      {"y", [](const T& t) { return engine::FieldText(t.inset_.y); }}};
  return &table;
}

void TexturaPantalla::Awake() {
  // The inset is counted from the screen's centre to the rectangle's bottom-left corner.
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchor = {0.5f, 0.5f};
    rect->pivot = {0.0f, 0.0f};
  }
  OnEnabledChanged(Enabled());
}

void TexturaPantalla::SetPixelInset(const Inset& inset) {
  inset_ = inset;
  Place();
}

bool TexturaPantalla::HitTest(glm::vec2 p) const {
  if (!IsActiveAndEnabled()) return false;
  const float cx = static_cast<float>(input().ScreenWidth() / 2);
  const float cy = static_cast<float>(input().ScreenHeight() / 2);
  const float x = cx + inset_.x;
  const float y = cy + inset_.y;
  return p.x >= x && p.x < x + inset_.width && p.y >= y && p.y < y + inset_.height;
}

void TexturaPantalla::OnEnabledChanged(bool enabled) {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(enabled);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(enabled);
}

void TexturaPantalla::Place() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The UI lays out in pixels of the 720x1280 layout scaled to the screen; the inset is in
  // the screen's own pixels.
  const engine::UiLayout layout = engine().uiLayout();
  const float scale = layout.scale;
  // The screen's centre in whole pixels, as the inset arithmetic counts it, from the layout
  // area's centre the rectangle hangs from.
  const glm::vec2 centre{static_cast<float>(input().ScreenWidth() / 2), static_cast<float>(input().ScreenHeight() / 2)};
  const glm::vec2 offset = centre - layout.area.Center();
  transform().SetLocalPosition({(inset_.x + offset.x) / scale, (inset_.y + offset.y) / scale, 0.0f});
  rect->size = {inset_.width / scale, inset_.height / scale};
}
