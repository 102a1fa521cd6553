// Plays a solo game by pointer and, at every rest, writes the screen twice: as the driver's screenshot paints it
// afresh, and as a window that repaints only what changed has it after every frame. Fails if the two differ, or if the
// window is not sharp at rest. The pictures of two builds compare pixel for pixel:
//     pelmar-restshots FOLDER SEED [WIDTHxHEIGHT]

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "harness/driver.h"
#include "platform/device/graphics/offscreen.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/storage/files.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "solo/solo_edition.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

/// A driver whose frames are drawn, as a window would draw them.
class DrawingDriver {
 public:
  DrawingDriver(std::uint64_t seed, PixelSize size)
      : _driver(StartSoloEdition, {_folder.Path(), seed, size}), _screen(size, _driver.GetShell().Typeface()) {}

  std::string Answer(const std::string& command) {
    const auto frames = ReadMember<int>(ParseJson(command), "frames");
    for (int frame = 0; frame < frames.GetOrElse(0); ++frame) {
      Shell& shell = _driver.GetShell();
      shell.Loop().StepVirtualFrame();
      if (shell.Stage().Compose() || !_screen.IsSharp()) _screen.Draw(shell.Stage().Drawing());
    }
    return _driver.Answer(frames ? R"({"do":"step","frames":0})" : command);
  }

  const Offscreen& Screen() const { return _screen; }

 private:
  TemporaryFolder _folder;
  Driver _driver;
  Offscreen _screen;
};

class Tour {
 public:
  Tour(std::filesystem::path folder, std::uint64_t seed, PixelSize size)
      : _folder(std::move(folder)),
        _name(std::to_string(seed) + "-" + std::to_string(size.Width)),
        _driver(seed, size),
        _player(_client, seed) {}

  /// The number of rests whose two pictures differ.
  int Play() {
    _client.WaitForControl("fives");
    Shoot();
    for (const auto* control : {"fives", "start"}) _client.Tap(control);
    Shoot();
    for (Screen screen; !screen.Offers("rematch"); screen = _client.Look()) {
      if (_player.Move())
        Shoot();
      else
        _client.Step(10);
    }
    Shoot();
    std::cout << _shots << " rests, " << _faults << " with a fault\n";
    return _faults;
  }

 private:
  void Shoot() {
    _client.WaitForRest();
    const auto name = _folder / (_name + "-" + std::to_string(_shots++));
    const Picture live = _driver.Screen().Snapshot();
    std::ofstream(name.string() + "-live.png", std::ios::binary) << PictureCodec::EncodePng(live);
    _client.Screenshot(name.string() + "-shot.png");
    const auto shot =
        PictureCodec::Decode(ReadFile(name.string() + "-shot.png", PictureCodec::kLargestFile).GetOrElse(""));
    const bool isSharp = _driver.Screen().IsSharp();
    if (isSharp && shot && *shot == live) return;
    std::cout << name.filename().string() << (isSharp ? " differs from the screenshot\n" : " is not sharp at rest\n");
    ++_faults;
  }

  std::filesystem::path _folder;
  std::string _name;
  DrawingDriver _driver;
  DriverClient _client{_driver};
  PointerPlayer _player;
  int _shots = 0;
  int _faults = 0;
};

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  using namespace pelmar;
  const auto size = argc == 4 ? ParsePixelSize(argv[3]) : Something(Driver::Options().WindowSize);
  if ((argc != 3 && argc != 4) || !size) {
    std::cerr << "pelmar-restshots FOLDER SEED [WIDTHxHEIGHT]\n";
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  return Tour(argv[1], std::strtoull(argv[2], nullptr, 10), *size).Play() == 0 ? 0 : 1;
}
