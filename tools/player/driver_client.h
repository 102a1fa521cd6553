#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/event.h"
#include "player/screen.h"

namespace pelmar {

/// The driver's commands as calls, and the gestures made of them. A refused command or a vain wait throws an Error.
class DriverClient {
 public:
  /// About a minute.
  static constexpr int kPatience = 3600;

  /// `driver` is a `Driver` in this process or a `DriverProcess`, and must outlive the client.
  template <class AnyDriver>
  explicit DriverClient(AnyDriver& driver) : _ask([&driver](const std::string& line) { return driver.Answer(line); }) {}

  /// Raised after each `Step`, the steps inside gestures and waits too: a host can answer here.
  Event<> Stepped;

  void Step(int frames = 1);
  /// "down", "move" or "up"; no frame passes.
  void Pointer(const std::string& phase, Vec2 pixel);
  void Type(const std::string& text);
  void Host(const std::string& text);
  Screen Look();
  void Screenshot(const std::string& path);
  Option<std::string> Get(const std::string& key);
  void Set(const std::string& key, const std::string& text);

  void TapAt(Vec2 pixel);
  /// Waits until the control can be reached and has come to rest, and taps it.
  void Tap(const std::string& control);
  /// Presses at the first point and moves through the others, a frame for each. `Drag` then lets go.
  void PressAndMove(const std::vector<Vec2>& path);
  void Drag(const std::vector<Vec2>& path);
  /// Steps until the screen is as wanted, and gives it. `what` names the wait in the error.
  Screen WaitFor(const std::string& what, const std::function<bool(const Screen&)>& isWanted, int frames = kPatience);
  Screen WaitForControl(const std::string& control);
  /// Steps until the animation queue is idle and nothing on the screen moves.
  Screen WaitForRest();

  /// As of the last answer.
  bool IsBusy() const { return _isBusy; }
  double Time() const { return _time; }

  /// Each gives what has come since it was last called.
  std::vector<std::string> TakeToHost() { return std::exchange(_toHost, {}); }
  std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }
  std::vector<ConsoleLine> TakeConsole() { return std::exchange(_console, {}); }
  /// Takes the console too, and keeps the texts of its error channel.
  std::vector<std::string> TakeErrors();

 private:
  Json Send(const Json& command);

  std::function<std::string(const std::string&)> _ask;
  bool _isBusy = false;
  double _time = 0;
  std::vector<std::string> _toHost;
  std::vector<std::string> _sounds;
  std::vector<ConsoleLine> _console;
};

}  // namespace pelmar
