/*
 * Turns calls into JSON commands for a driver, and builds gestures and waits out of those
 * commands. Each command passes through `Send`, which checks the answer, updates the busy flag and
 * the time, and gathers messages, sounds and console lines until they are taken. Waits look and
 * step in turn, so the listeners of `Stepped` keep running meanwhile.
 */
#include "player/driver_client.h"

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

constexpr int kFramesBetweenLooks = 6;

}  // namespace

void DriverClient::Step(int frames) {
  Send({{"do", "step"}, {"frames", frames}});
  Stepped.Raise();
}

void DriverClient::Pointer(const std::string& phase, Vec2 pixel) {
  Send({{"do", "pointer"}, {"phase", phase}, {"x", pixel.x}, {"y", pixel.y}});
}

void DriverClient::Type(const std::string& text) { Send({{"do", "type"}, {"text", text}}); }

void DriverClient::Host(const std::string& text) { Send({{"do", "host"}, {"text", text}}); }

Screen DriverClient::Look() { return Screen::FromJson(Send({{"do", "look"}})); }

void DriverClient::Screenshot(const std::string& path) { Send({{"do", "screenshot"}, {"path", path}}); }

Option<std::string> DriverClient::Get(const std::string& key) {
  return ReadMember<std::string>(Send({{"do", "get"}, {"key", key}}), "value");
}

void DriverClient::Set(const std::string& key, const std::string& text) {
  Send({{"do", "set"}, {"key", key}, {"text", text}});
}

void DriverClient::TapAt(Vec2 pixel) { Drag({pixel}); }

// Two looks in a row, six frames apart, must find the same box, so a control that still slides is
// not tapped where it was. A look that does not offer the control clears the box, and the
// comparison starts anew.
void DriverClient::Tap(const std::string& control) {
  Option<Rect> box;
  WaitFor("the control " + control, [&](const Screen& screen) {
    const auto before = std::exchange(box, screen.Offers(control) ? screen.Controls.at(control) : Option<Rect>());
    return box && box == before;
  });
  TapAt(box->Center());
}

void DriverClient::PressAndMove(const std::vector<Vec2>& path) {
  for (const Vec2& pixel : path) {
    Pointer(&pixel == &path.front() ? "down" : "move", pixel);
    Step();
  }
}

// The path needs at least one point. With just one this is a tap: down, a frame, up, a frame.
void DriverClient::Drag(const std::vector<Vec2>& path) {
  PressAndMove(path);
  Pointer("up", path.back());
  Step();
}

Screen DriverClient::WaitFor(const std::string& what, const std::function<bool(const Screen&)>& isWanted, int frames) {
  // Looks before it steps, so a screen that is already as wanted costs no frame. A patience of
  // 3600 allows 601 looks, at 0, 6 and so on up to 3600.
  for (int waited = 0; waited <= frames; waited += kFramesBetweenLooks) {
    if (Screen screen = Look(); isWanted(screen)) return screen;
    Step(kFramesBetweenLooks);
  }
  throw TimeoutError("Waited in vain for " + what);
}

Screen DriverClient::WaitForControl(const std::string& control) {
  return WaitFor("the control " + control, [&](const Screen& screen) { return screen.Offers(control); });
}

Screen DriverClient::WaitForRest() {
  Option<Screen> last;
  return WaitFor("the screen to come to rest", [&](const Screen& screen) {
    // `_isBusy` comes from the same answer as `screen`. A busy look clears `last`, so two idle and
    // equal looks in a row are needed.
    const auto before = std::exchange(last, _isBusy ? Option<Screen>() : screen);
    return last && last == before;
  });
}

std::vector<std::string> DriverClient::TakeErrors() {
  std::vector<std::string> errors;
  for (const ConsoleLine& line : TakeConsole())
    if (line.IsError) errors.push_back(line.Text);
  return errors;
}

Json DriverClient::Send(const Json& command) {
  const std::string line = _ask(DumpJson(command));
  Json answer = ParseJson(line, line.size());
  // Thrown before anything is stored, so a refused command leaves the busy flag, the time and the
  // gathered lines as they were.
  if (!answer.at("ok").get<bool>()) throw Error("The driver refused: " + answer.at("error").get<std::string>());
  _isBusy = answer.at("busy");
  _time = answer.at("time");
  // Added to what is there, not put in its place, since many commands may pass before someone
  // takes the lists.
  for (const Json& text : answer.at("to_host")) _toHost.push_back(text);
  for (const Json& name : answer.at("sounds")) _sounds.push_back(name);
  for (const Json& entry : answer.at("console")) _console.push_back({entry.at("error"), entry.at("text")});
  return answer;
}

}  // namespace pelmar
