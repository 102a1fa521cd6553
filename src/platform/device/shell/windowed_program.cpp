#include "platform/device/shell/windowed_program.h"

#include <CLI/CLI.hpp>

#include "platform/device/graphics/raster_store.h"
#include "platform/device/shell/command_line.h"
#include "platform/device/shell/shell.h"
#include "platform/device/shell/window_loop.h"
#include "platform/device/window/window.h"
#include "platform/runtime/system_clock.h"

namespace pelmar {
namespace {

void RunInWindow(const WindowedProgram& program, const CommandLine& given) {
  Window window({program.Title, program.Icon, given.WindowSize});
  // Painted before the data folder is opened and the edition is built, which together take longer than the window.
  SdlPtr<SDL_Renderer> target = window.MakeRenderer(program.Backdrop);
  Shell shell({.DataFolder = given.DataFolder.GetOrElse([&] { return DataFolder::DefaultPath(program.Name); }),
               .DeviceKind = Devices::Kind::Real,
               .WindowSize = window.Size(),
               .UtcNow = SystemClock::UtcNow(),
               .LocalOffset = SystemClock::LocalOffset()});
  const auto drawings = RasterStore::DefaultFolder(program.Name);
  const auto store = drawings ? std::make_unique<RasterStore>(*drawings) : nullptr;
  program.StartEdition(shell);
  WindowLoop(window, std::move(target), shell).Run();
}

}  // namespace

int WindowedProgram::Run(int argc, const char* const* argv) const {
  CLI::App app(Title, Name);
  CommandLine given;
  given.AddTo(app);
  for (const Flag& flag : Flags) app.add_flag(flag.Name, flag.IsSet, flag.Help);
  return CommandLine::RunMain(app, [&] {
    app.parse(argc, argv);
    RunInWindow(*this, given);
  });
}

}  // namespace pelmar
