/*
 * Builds the loop, devices, lettering and stage, and opens a host on standard input and output
 * only when Host is first called without one.
 */
#include "platform/device/shell/shell.h"

#include "platform/device/host/stdio_host_channel.h"

namespace pelmar {
namespace {

constexpr int kWindDownFrames = 30;

}  // namespace

Shell::Shell(const Options& options)
    : Shell(options, std::make_unique<pelmar::Devices>(DataFolder(options.DataFolder), options.DeviceKind),
            std::make_unique<pelmar::Typeface>()) {}

// Members start in the order of the class, so _stage, declared after _typeface, gets a pointer
// that is already set.
Shell::Shell(const Options& options, std::unique_ptr<pelmar::Devices> devices,
             std::unique_ptr<pelmar::Typeface> typeface)
    : _loop(options.UtcNow, options.LocalOffset),
      _devices(std::move(devices)),
      _typeface(std::move(typeface)),
      _host(options.Host) {
  _stage.Canvas().SetWindowSize(options.WindowSize.AsVec2());
}

IHostChannel& Shell::Host() {
  if (!_host) OpenStandardHost();
  return *_host;
}

void Shell::OpenStandardHost() {
  _standardHost = std::make_unique<StdioHostChannel>();
  _host = _standardHost.get();
  // Only this channel sets _hasHostLeft; the closing of one given in the options is not watched
  // here.
  _hostClosing = _host->OnClosed.Subscribe([this] { _hasHostLeft = true; });
}

void Shell::WindDown() {
  for (int frame = 0; frame < kWindDownFrames; ++frame) _loop.StepVirtualFrame();
}

}  // namespace pelmar
