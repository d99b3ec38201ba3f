#include "platform/services/V4l2Cameras.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/select.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/RenderModel.h"
#include "platform/services/RuntimeLibrary.h"

namespace platform {

// The libv4l2 functions the cameras call, looked up in the library loaded at run time.
struct V4l2Cameras::V4l2 {
  explicit V4l2(const std::vector<std::string>& names) : library(names) {
    ready = library.Find(open, "v4l2_open") && library.Find(close, "v4l2_close") &&
            library.Find(ioctl, "v4l2_ioctl") && library.Find(read, "v4l2_read");
  }

  int Ioctl(int fd, unsigned long request, void* argument) const {
    int rc = 0;
    do {
      rc = ioctl(fd, request, argument);
    } while (rc == -1 && errno == EINTR);
    return rc;
  }

  RuntimeLibrary library;
  bool ready = false;
  decltype(&v4l2_open) open = nullptr;
  decltype(&v4l2_close) close = nullptr;
  decltype(&v4l2_ioctl) ioctl = nullptr;
  decltype(&v4l2_read) read = nullptr;
};

V4l2Cameras::V4l2Cameras(engine::Log& log, int width, int height, std::vector<std::string> libraryNames)
    : log_(&log),
      libraryNames_(std::move(libraryNames)),
      requestedWidth_(width),
      requestedHeight_(height),
      texture_(std::make_shared<engine::Texture>()) {
  texture_->name = "CameraTexture";
  // Black until the first frame, so the plane can show it from the start; painted when first
  // drawn, as a run that never opens the camera room would hold 1.2 MB of black for nothing.
  texture_->width = std::max(width, 1);
  texture_->height = std::max(height, 1);
  const std::size_t bytes = static_cast<std::size_t>(texture_->width) * static_cast<std::size_t>(texture_->height) * 4;
  texture_->paint = [bytes] { return std::vector<std::uint8_t>(bytes, 0); };
}

V4l2Cameras::~V4l2Cameras() { Stop(); }

bool V4l2Cameras::Load() {
  if (v4l2_) return v4l2_->ready;
  v4l2_ = std::make_unique<V4l2>(libraryNames_);
  if (!v4l2_->ready) log_->Write("camera: no cameras, the camera library is missing: " + v4l2_->library.Error());
  return v4l2_->ready;
}

std::vector<std::string> V4l2Cameras::Devices() {
  devices_.clear();
  if (!Load()) return {};
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("video", 0) == 0) paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    const int fd = v4l2_->open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) continue;
    v4l2_capability caps{};
    if (v4l2_->Ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
      const std::uint32_t kinds = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
      if ((kinds & V4L2_CAP_VIDEO_CAPTURE) && (kinds & (V4L2_CAP_READWRITE | V4L2_CAP_STREAMING))) {
        std::string card(reinterpret_cast<const char*>(caps.card), strnlen(reinterpret_cast<const char*>(caps.card),
                                                                            sizeof caps.card));
        if (card.empty()) card = path;
        // Two cameras of one model would share a name: the node tells them apart.
        if (std::any_of(devices_.begin(), devices_.end(), [&](const Device& d) { return d.name == card; })) {
          card += " (" + path + ")";
        }
        devices_.push_back({card, path});
      }
    }
    v4l2_->close(fd);
  }
  std::vector<std::string> names;
  for (const Device& d : devices_) names.push_back(d.name);
  return names;
}

bool V4l2Cameras::Select(const std::string& name) {
  if (std::none_of(devices_.begin(), devices_.end(), [&](const Device& d) { return d.name == name; })) return false;
  selected_ = name;
  return true;
}

void V4l2Cameras::Start() {
  if (Running()) return;
  const auto device =
      std::find_if(devices_.begin(), devices_.end(), [&](const Device& d) { return d.name == selected_; });
  if (device == devices_.end()) {
    log_->Write("camera: no camera selected");
    return;
  }
  // A listed camera means the library is loaded.
  const int fd = v4l2_->open(device->path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0) {
    log_->Write("camera: cannot open " + device->path + ": " + std::strerror(errno));
    return;
  }
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  format.fmt.pix.width = static_cast<std::uint32_t>(requestedWidth_);
  format.fmt.pix.height = static_cast<std::uint32_t>(requestedHeight_);
  format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;  // libv4l2 converts to it when the camera cannot
  format.fmt.pix.field = V4L2_FIELD_ANY;
  if (v4l2_->Ioctl(fd, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
    log_->Write("camera: " + device->name + " gives no RGB image");
    v4l2_->close(fd);
    return;
  }
  const int width = static_cast<int>(format.fmt.pix.width);
  const int height = static_cast<int>(format.fmt.pix.height);
  const std::size_t frameBytes = std::max<std::size_t>(format.fmt.pix.sizeimage,
                                                       static_cast<std::size_t>(width) * height * 3);
  fd_ = fd;
  stop_ = false;
  thread_ = std::thread([this, width, height, frameBytes] { Capture(width, height, frameBytes); });
  log_->Write("camera: " + device->name + " at " + std::to_string(width) + "x" + std::to_string(height));
}

void V4l2Cameras::Stop() {
  if (!Running()) return;
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  v4l2_->close(fd_);
  fd_ = -1;
  std::lock_guard lock(mutex_);
  fresh_ = false;
}

void V4l2Cameras::Fail(const std::string& why) {
  std::lock_guard lock(mutex_);
  failure_ = why;
}

void V4l2Cameras::Capture(int width, int height, std::size_t frameBytes) {
  std::vector<std::uint8_t> raw(frameBytes);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::size_t rowIn = static_cast<std::size_t>(width) * 3;
  const std::size_t rowOut = static_cast<std::size_t>(width) * 4;
  while (!stop_) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd_, &readable);
    timeval wait{0, 100'000};  // wakes up to notice Stop
    const int ready = select(fd_ + 1, &readable, nullptr, nullptr, &wait);
    if (ready < 0 && errno != EINTR) {
      Fail(std::string("camera: waiting for a frame failed: ") + std::strerror(errno));
      return;
    }
    if (ready <= 0) continue;
    const ssize_t got = v4l2_->read(fd_, raw.data(), raw.size());
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      Fail(std::string("camera: reading a frame failed: ") + std::strerror(errno));
      return;
    }
    if (static_cast<std::size_t>(got) < rowIn * static_cast<std::size_t>(height)) continue;  // a torn frame
    // Camera rows come top-down; the texture's run bottom-up.
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* in = raw.data() + static_cast<std::size_t>(height - 1 - y) * rowIn;
      std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * rowOut;
      for (int x = 0; x < width; ++x, in += 3, out += 4) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        out[3] = 255;
      }
    }
    std::lock_guard lock(mutex_);
    ready_.swap(rgba);
    if (rgba.size() != ready_.size()) rgba.resize(ready_.size());
    readyWidth_ = width;
    readyHeight_ = height;
    fresh_ = true;
  }
}

void V4l2Cameras::Poll(double /*realSeconds*/) {
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    failure.swap(failure_);
    if (fresh_) {
      // The texture's old pixels go back to the thread as its next buffer; the black it was
      // to be painted with is not needed any more.
      texture_->paint = nullptr;
      texture_->pixels.swap(ready_);
      texture_->width = readyWidth_;
      texture_->height = readyHeight_;
      ++texture_->revision;
      fresh_ = false;
    }
  }
  if (!failure.empty()) log_->Write(failure);
}

}  // namespace platform
