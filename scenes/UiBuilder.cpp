#include "scenes/UiBuilder.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/UiWidgets.h"
#include "feedback/PointerListener.h"

namespace scenes::ui {

namespace {
engine::GameObject& Placed(engine::Engine& e, engine::GameObject* parent, std::string name, const Place& place) {
  engine::GameObject& o = e.CreateObject(std::move(name), parent);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchor = place.anchor;
  rect.size = place.size;
  o.transform().SetLocalPosition({place.position, 0.0f});
  return o;
}
}  // namespace

engine::GameObject& Canvas(engine::Engine& e, std::string name) {
  engine::GameObject& o = e.CreateObject(std::move(name));
  o.AddComponent<engine::RectTransform>().stretch = true;
  return o;
}

engine::GameObject& Panel(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                          engine::Color color, bool rounded) {
  engine::GameObject& o = Placed(e, &parent, std::move(name), place);
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.rounded = rounded;
  return o;
}

engine::GameObject& FullScreen(engine::Engine& e, engine::GameObject& parent, std::string name, engine::Color color) {
  engine::GameObject& o = e.CreateObject(std::move(name), &parent);
  o.AddComponent<engine::RectTransform>().stretch = true;
  o.AddComponent<engine::Image>().color = color;
  return o;
}

engine::GameObject& Label(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                          std::string text, int fontSize, engine::Color color, engine::Text::Align align) {
  engine::GameObject& o = Placed(e, &parent, std::move(name), place);
  auto& t = o.AddComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  return o;
}

engine::GameObject& Button(engine::Engine& e, engine::GameObject& parent, std::string name, const Place& place,
                           std::string label, engine::Color color, engine::UiBinding onClick, int fontSize) {
  engine::GameObject& o = Panel(e, parent, name, place, color, true);
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.push_back(std::move(onClick));
  o.AddComponent<PointerListener>();
  if (!label.empty()) {
    Label(e, o, name + "Texto", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, std::move(label), fontSize);
  }
  return o;
}

engine::GameObject& InLandscape(engine::GameObject& o, const Place& place, glm::vec2 pivot) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  if (!rect) return o;
  const glm::vec3 home = o.transform().LocalPosition();
  rect->landscape = engine::RectTransform::Landscape{place.anchor, pivot, place.size,
                                                     place.position - glm::vec2(home.x, home.y)};
  return o;
}

}  // namespace scenes::ui
