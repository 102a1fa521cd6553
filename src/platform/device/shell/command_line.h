#pragma once

#include <filesystem>
#include <functional>

#include "platform/device/graphics/pixel_size.h"

namespace CLI {
class App;
}

namespace pelmar {

/// The options that every program with an edition in it takes.
struct CommandLine {
  Option<std::filesystem::path> DataFolder;
  Option<PixelSize> WindowSize;

  /// Adds --data-dir and --size, which fill this in when `app` parses.
  void AddTo(CLI::App& app);

  /// Gives the exit status of `main`, which parses with `app`. A failure is told in one line on standard error.
  static int RunMain(const CLI::App& app, const std::function<void()>& main);
};

}  // namespace pelmar
