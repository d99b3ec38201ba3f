/*
 * Supplies the menu kit's quality levels and level button template, and applies the stored quality
 * choice.
 */
#include "scenes/MenuKitContent.h"

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/UiWidgets.h"
#include "menukit/LevelButton.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void AddMenuKitResources(engine::Engine& engine) {
  engine.quality().SetLevels({"Baja", "Media", "Alta"}, 2);
  engine.resources().AddTemplate("Button", [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& root = parent ? *parent : ui::Canvas(e, "LevelButtons");
    engine::GameObject& o = ui::Button(e, root, "LevelButton", {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}}, "0",
                                       ui::palette::kAction, {}, 34);
    auto& level = o.AddComponent<LevelButton>();
    auto* button = o.GetComponent<engine::Button>();
    // Leaves LevelButton's onClick as the sole handler, dropping the empty binding ui::Button was
    // given.
    button->onClick.clear();
    button->onClick.push_back(engine::UiBinding::To(level, "onClick"));
    return o;
  });
}

void RestoreGraphicsQuality(engine::Engine& engine) {
  engine::GraphicsQuality& quality = engine.quality();
  // Level numbers start at 0, so with three levels the fallback is 2; SetLevels has to run first
  // for Count() to see them.
  quality.SetLevel(engine.prefs().GetInt(claves::CalidadGrafica, quality.Count() - 1));
}

}  // namespace scenes
