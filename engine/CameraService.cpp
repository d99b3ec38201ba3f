#include "engine/CameraService.h"

#include "engine/RenderModel.h"

namespace engine {

std::shared_ptr<Texture> NoCameras::texture() {
  if (!texture_) {
    texture_ = std::make_shared<Texture>();
    texture_->name = "NoCamera";
    texture_->width = 1;
    texture_->height = 1;
    texture_->pixels = {0, 0, 0, 255};
  }
  return texture_;
}

}  // namespace engine
