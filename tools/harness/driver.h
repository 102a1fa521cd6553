#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "harness/scene_survey.h"
#include "platform/device/host/memory_host_channel.h"
#include "platform/device/shell/shell.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"

namespace pelmar {

class Offscreen;

/// An edition's real scene on a virtual clock, with no window, sound or network, worked by one JSON command a line.
/// It can do only what a player or a host can. docs/driver.md has the commands. One driver runs in a process at a time.
class Driver {
 public:
  struct Options {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 0;
    PixelSize WindowSize{540, 1170};
    DateTime Now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  };

  Driver(const Edition& edition, const Options& options);
  ~Driver();

  /// Carries the command out. One that it cannot read is answered with an error, and changes nothing.
  std::string Answer(std::string_view command);

  /// For a tool in this process that has no use for the JSON.
  Shell& GetShell() { return _shell; }

 private:
  Json Outcome(std::string_view command);
  void AddNews(Json& answer);

  void Step(const Json& command, Json& answer);
  void Pointer(const Json& command, Json& answer);
  void Type(const Json& command, Json& answer);
  void Host(const Json& command, Json& answer);
  void Look(const Json& command, Json& answer);
  void Screenshot(const Json& command, Json& answer);
  void Get(const Json& command, Json& answer);
  void Set(const Json& command, Json& answer);

  Options _options;
  ConsoleRecorder _console;
  MemoryHostChannel _host;
  Shell _shell;
  SceneSurvey _survey{_shell.Stage()};
  std::unique_ptr<Offscreen> _screen;
  std::vector<std::string> _sounds;
  Subscription _listening;
};

}  // namespace pelmar
