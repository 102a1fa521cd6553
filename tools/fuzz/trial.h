#pragma once

#include <string>

#include "harness/driver.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "support/temporary_folder.h"

namespace pelmar {

/// A fresh edition for one input of a fuzzer, so that the input alone replays what it found. A fault ends the process.
class Trial {
 public:
  explicit Trial(const Edition& edition);

  DriverClient& Client() { return _client; }
  Shell& GetShell() { return _driver.GetShell(); }

  /// In long frames: a fuzzer's worth is in how many inputs it tries.
  void Wait(TimeSpan span);
  /// Lets the animations play out, makes a move if one is offered, and lets that play out too.
  void PlayOn();
  /// Does nothing unless the screen offers the control.
  void TapIfOffered(const std::string& control);

  /// For an input that has no excuse for one.
  void ForbidUnhandledErrors() { _forbidsUnhandledErrors = true; }

  [[noreturn]] static void Fail(const std::string& why);

 private:
  void WaitForTheQueue();
  void ReadConsole();

  TemporaryFolder _folder;
  Driver _driver;
  DriverClient _client{_driver};
  PointerPlayer _player{_client, 0};
  bool _forbidsUnhandledErrors = false;
};

}  // namespace pelmar
