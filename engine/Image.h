#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

struct Texture;

// A retained-UI image: a tinted texture (or a plain colour) filling its RectTransform,
// cut to `fillAmount` of its width, left to right, for bars.
class Image : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::shared_ptr<Texture> texture;
  float fillAmount = 1.0f;
  bool rounded = false;  // draws with rounded corners (buttons, rings)
};

}  // namespace engine
