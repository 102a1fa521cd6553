/*
 * Carries out JSON commands against an edition's shell and answers in JSON. Answer hands the text
 * to Outcome, which parses it, picks the handler that "do" names and turns an exception into an
 * error answer. AddNews then adds the clock, the animation state and what host, console and sounds
 * have gathered, so a failed command brings its news as well. The handlers share the shell, and
 * those that have something to tell write it into the answer they are given.
 */
#include "harness/driver.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/graphics/offscreen.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/runtime/random.h"

namespace pelmar {
namespace {

/// Far above what the game accepts from a host, so that a test can show it more than that.
constexpr std::size_t kLongestCommand = std::size_t{256} << 20;

/// Far outside any window, and still exact as a float.
constexpr double kFarthestPixel = 1e6;

template <class T>
T Required(const Json& command, const std::string& name) {
  const auto value = ReadMember<T>(command, name);
  if (!value) throw FormatError("The command needs \"" + name + "\"");
  return *value;
}

/// The entry of `choices` that the command's member names.
template <class T>
T Chosen(const Json& command, const std::string& name, const std::map<std::string, T>& choices) {
  const auto word = Required<std::string>(command, name);
  // Checked before the lookup so that the error names the member and the word, which the exception
  // from at() would not.
  if (!choices.contains(word)) throw FormatError("\"" + name + "\" cannot be \"" + word + "\"");
  return choices.at(word);
}

float Coordinate(const Json& command, const std::string& name) {
  // Clamped while still a double, because converting a double beyond a float's range is undefined.
  // An x of 1e300 becomes 1e6.
  return static_cast<float>(std::clamp(Required<double>(command, name), -kFarthestPixel, kFarthestPixel));
}

/// Chance is seeded before anything that may use it is made.
const Driver::Options& Seeded(const Driver::Options& options) {
  Random::Shared() = Random(options.Seed);
  return options;
}

}  // namespace

// Members are made in the order of their declaration: _options comes first, so Seeded runs before
// the shell exists, and _host precedes the shell that takes its address. _listening comes last and
// is thus destroyed before _sounds, which its callback fills.
Driver::Driver(const Edition& edition, const Options& options)
    : _options(Seeded(options)),
      _shell(
          {.DataFolder = options.DataFolder, .WindowSize = options.WindowSize, .UtcNow = options.Now, .Host = &_host}),
      _listening(Audio::Current().OnPlayed.Subscribe([this](const std::string& name) { _sounds.push_back(name); })) {
  // Started once the members are ready, so that a sound played during the start is already
  // recorded.
  edition(_shell);
}

// Defined here because the header only declares Offscreen, and deleting it through the unique_ptr
// needs the full type.
Driver::~Driver() = default;

std::string Driver::Answer(std::string_view command) {
  Json answer = Outcome(command);
  AddNews(answer);
  return DumpJson(answer);
}

Json Driver::Outcome(std::string_view command) {
  static const std::map<std::string, void (Driver::*)(const Json&, Json&)> kCommands{
      {"step", &Driver::Step}, {"pointer", &Driver::Pointer},       {"type", &Driver::Type}, {"host", &Driver::Host},
      {"look", &Driver::Look}, {"screenshot", &Driver::Screenshot}, {"get", &Driver::Get},   {"set", &Driver::Set}};
  try {
    const Json parsed = ParseJson(command, kLongestCommand);
    Json answer{{"ok", true}};
    (this->*Chosen(parsed, "do", kCommands))(parsed, answer);
    // When a handler throws, its half-filled answer is dropped and the catch builds a new one.
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Driver::AddNews(Json& answer) {
  // Counted from the start of the virtual clock: two seconds after Options::Now gives 2.
  answer["time"] = ToSeconds(_shell.Loop().UtcNow() - _options.Now);
  answer["busy"] = _survey.IsBusy();
  answer["to_host"] = _host.TakeSent();
  Json& console = answer["console"] = Json::array();
  // The array is made before the loop, so a quiet console reads as [] and not as null.
  for (const ConsoleLine& line : _console.Take()) console.push_back({{"error", line.IsError}, {"text", line.Text}});
  answer["sounds"] = std::exchange(_sounds, {});
}

void Driver::Step(const Json& command, Json&) {
  const int frames = Required<int>(command, "frames");
  // Zero is allowed: no frame runs, and the answer still brings the news.
  if (frames < 0) throw FormatError("\"frames\" cannot be negative");
  for (int frame = 0; frame < frames; ++frame) _shell.Loop().StepVirtualFrame();
}

void Driver::Pointer(const Json& command, Json&) {
  static const std::map<std::string, PointerPhase> kPhases{
      {"down", PointerPhase::Down}, {"move", PointerPhase::Move}, {"up", PointerPhase::Up}};
  const PointerPhase phase = Chosen(command, "phase", kPhases);
  _shell.Stage().Input().PushPointer(phase, {Coordinate(command, "x"), Coordinate(command, "y")});
}

void Driver::Type(const Json& command, Json&) {
  _shell.Stage().Input().TypeText(Required<std::string>(command, "text"));
}

void Driver::Host(const Json& command, Json&) {
  const auto text = Required<std::string>(command, "text");
  // The text is read outside the wrapper, so its absence is an error of the command and reaches
  // the catch in Outcome.
  RunReportingErrors([&] { _host.Receive(text); });
}

void Driver::Look(const Json&, Json& answer) {
  answer["bones"] = _survey.Bones();
  answer["labels"] = _survey.Labels();
  answer["controls"] = _survey.Controls();
}

void Driver::Screenshot(const Json& command, Json&) {
  const auto path = Required<std::string>(command, "path");
  // Made at the first screenshot and kept for later ones, so a run that takes none does without
  // it.
  if (!_screen) _screen = std::make_unique<Offscreen>(_options.WindowSize, _shell.Typeface());
  _shell.Stage().Compose();
  // As a window shows it once it has stood still for a few frames.
  do _screen->Draw(_shell.Stage().Drawing());
  while (!_screen->IsSharp());
  std::ofstream file(path, std::ios::binary);
  // Flushed before the check, since a failed write might otherwise show only when the file closes,
  // too late to report. A file that did not open is caught by the same check.
  file << PictureCodec::EncodePng(_screen->Snapshot()) << std::flush;
  if (!file) throw Error("Cannot write " + path);
}

void Driver::Get(const Json& command, Json& answer) {
  const auto value = Preferences::Current().Find(Required<std::string>(command, "key"));
  // A key that is not stored gives null, which tells it from one that holds an empty string.
  answer["value"] = value ? Json(*value) : Json();
}

void Driver::Set(const Json& command, Json&) {
  const auto key = Required<std::string>(command, "key");
  // A missing "text" throws before SetString is entered, so the stored value stays as it was.
  Preferences::Current().SetString(key, Required<std::string>(command, "text"));
}

}  // namespace pelmar
