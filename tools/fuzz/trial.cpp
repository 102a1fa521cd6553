#include "fuzz/trial.h"

#include <cstdlib>
#include <iostream>

#include "player/console_faults.h"

namespace pelmar {
namespace {

constexpr TimeSpan kLongFrame = 250ms;
/// Covers the pauses between a load and its first animation.
constexpr TimeSpan kLull = 1s;
/// A full queue of the longest animations is through by then.
constexpr TimeSpan kLongestShow = 15min;

}  // namespace

Trial::Trial(const Edition& edition) : _driver(edition, {_folder.Path()}) { _client.Step(3); }

void Trial::Wait(TimeSpan span) {
  for (TimeSpan waited{}; waited < span; waited += kLongFrame) {
    GetShell().Loop().Step(kLongFrame);
    _client.Step(0);
    ReadConsole();
  }
  GetShell().Stage().Compose();
}

void Trial::PlayOn() {
  WaitForTheQueue();
  try {
    if (!_player.Move()) return;
  } catch (const Error&) {
    // A state that makes no sense may ask for a move and allow none.
  }
  WaitForTheQueue();
}

void Trial::TapIfOffered(const std::string& control) {
  const Screen screen = _client.Look();
  if (!screen.Offers(control)) return;
  _client.TapAt(screen.Controls.at(control).Center());
  Wait(kLull);
}

void Trial::Fail(const std::string& why) {
  std::cerr << "FAULT: " << why << std::endl;
  std::abort();
}

void Trial::WaitForTheQueue() {
  const auto isPaused = [] { return FrameLoop::Current().TimeScale() == 0; };
  const DateTime start = UtcNow();
  Wait(kLull);
  while (_client.IsBusy() && !isPaused()) {
    if (UtcNow() - start > kLongestShow) Fail("The animations never end");
    Wait(kLongFrame);
  }
}

void Trial::ReadConsole() {
  static const bool kIsTraced = std::getenv("PELMAR_TRACE") != nullptr;
  for (const ConsoleLine& line : _client.TakeConsole()) {
    if (kIsTraced) std::cerr << line.Text << '\n';
    if (ConsoleFaults::IsQueueFault(line)) Fail(line.Text);
    if (_forbidsUnhandledErrors && ConsoleFaults::IsUnhandledError(line)) Fail(line.Text);
  }
}

}  // namespace pelmar
