#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/device/devices.h"
#include "platform/device/graphics/pixel_size.h"
#include "platform/device/graphics/typeface.h"
#include "platform/device/host/i_host_channel.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

/// All that an edition runs on: the frame loop, the devices and the stage. Whoever owns it steps its loop, by the
/// system's clocks for a window or by a virtual one for a test.
class Shell {
 public:
  struct Options {
    std::filesystem::path DataFolder;
    pelmar::Devices::Kind DeviceKind = pelmar::Devices::Kind::Sealed;
    PixelSize WindowSize;
    DateTime UtcNow;
    TimeSpan LocalOffset{};
    /// Must outlive the shell. Without one the host, if an edition asks for it, is on standard input and output.
    IHostChannel* Host = nullptr;
  };

  explicit Shell(const Options& options);
  /// With devices and lettering that were readied beforehand, on other threads while the window was made, say. The
  /// options' data folder and kind of devices are then theirs.
  Shell(const Options& options, std::unique_ptr<pelmar::Devices> devices, std::unique_ptr<pelmar::Typeface> typeface);

  FrameLoop& Loop() { return _loop; }
  pelmar::Devices& Devices() { return *_devices; }
  pelmar::Typeface& Typeface() { return *_typeface; }
  pelmar::Stage& Stage() { return _stage; }
  IHostChannel& Host();

  bool HasHostLeft() const { return _hasHostLeft; }

  /// Runs half a second of frames at once, so that a move made just before the end is still published.
  void WindDown();

 private:
  void OpenStandardHost();

  FrameLoop _loop;
  std::unique_ptr<pelmar::Devices> _devices;
  std::unique_ptr<pelmar::Typeface> _typeface;
  std::unique_ptr<IHostChannel> _standardHost;
  IHostChannel* _host;
  bool _hasHostLeft = false;
  Subscription _hostClosing;
  pelmar::Stage _stage{_typeface.get()};
};

/// Puts an edition's first scene on the shell's stage.
using Edition = std::function<void(Shell&)>;

}  // namespace pelmar
