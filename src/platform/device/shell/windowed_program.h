#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

class Shell;

/// A program that runs one edition in a window, and takes --data-dir and --size. What keeps it from starting is told in
/// a window too, where there is a display, since a program started from the desktop has no console to be read.
struct WindowedProgram {
  /// A switch of the program's own; `IsSet` is written before the edition starts.
  struct Flag {
    std::string Name;
    std::string Help;
    bool& IsSet;
  };

  std::string Name;  ///< The command, and its folder among the user's data.
  std::string Title;
  Sprite Icon;
  /// What the window shows from the moment that it opens until the edition's first frame.
  Color Backdrop = Color::Black();
  std::vector<Flag> Flags;
  /// One window of the program keeps its data folder to itself while it runs: a second start on it is refused, and
  /// touches nothing in it.
  bool OwnsItsFolder = false;
  std::function<void(Shell&)> StartEdition;

  /// All of `main`. What keeps the program from running is told in one line on standard error, and shown.
  int Run(int argc, const char* const* argv) const;
};

}  // namespace pelmar
