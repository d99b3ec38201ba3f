#include "app/RunServices.h"

#include "core/GameSettings.h"
#include "platform/services/SyntheticCameras.h"
#ifndef __EMSCRIPTEN__
#include "platform/services/V4l2Cameras.h"
#endif

namespace app {

std::unique_ptr<engine::CameraService> RunServices::MakeCameras(const std::string& source, engine::Log& log) {
#ifdef __EMSCRIPTEN__
  // The page puts the browser's cameras in place (platform/web/WebCameras); under node
  // there are none.
  if (source == "system") return nullptr;
#else
  if (source == "system") return std::make_unique<platform::V4l2Cameras>(log);
#endif
  if (source == "synthetic") return std::make_unique<platform::SyntheticCameras>(2);
  if (source == "synthetic1") return std::make_unique<platform::SyntheticCameras>(1);
  if (source != "none") log.Error("settings: camera_source \"" + source + "\" is not system, synthetic, synthetic1 or none");
  return nullptr;
}

RunServices::RunServices(engine::Engine& engine, const std::filesystem::path& dataFolder)
    : engine_(&engine),
      deviceId_(dataFolder, engine.log())
#ifndef __EMSCRIPTEN__
      ,
      http_(&engine.log())
#endif
{
  engine.SetDataFolder(dataFolder);
  engine.SetDeviceIdSource([this] { return deviceId_.Get(); });
  engine.SetHttp(&http_);
  cameras_ = MakeCameras(engine.settings().Get(ajustes::kCameraSource), engine.log());
  engine.SetCameraService(cameras_.get());
}

RunServices::~RunServices() {
  engine_->SetCameraService(nullptr);
  engine_->SetHttp(nullptr);
  engine_->SetDeviceIdSource({});
}

}  // namespace app
