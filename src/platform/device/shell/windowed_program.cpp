#include "platform/device/shell/windowed_program.h"

#include <future>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "platform/device/graphics/raster_store.h"
#include "platform/device/libraries/loaded_library.h"
#include "platform/device/sdl_subsystem.h"
#include "platform/device/shell/command_line.h"
#include "platform/device/shell/shell.h"
#include "platform/device/shell/window_loop.h"
#include "platform/device/window/window.h"
#include "platform/runtime/system_clock.h"

namespace pelmar {
namespace {

void RunInWindow(const WindowedProgram& program, const CommandLine& given) {
  Window::RequireDisplay();
  // SDL loads and binds a system library of its own as its events start. Loading is one at a time, so were that left
  // to the window, it would wait behind each of the libraries that the threads below load.
  const SdlSubsystem events(SDL_INIT_EVENTS);
  // While the window opens, which takes longer than any of them: the libraries of fonts and pictures are loaded and
  // the font readied for measuring, the preferences opened, and on a first start made with their syncs, and the first
  // screen's art and texts read as the last start drew them.
  auto lettering = std::async(std::launch::async, [] {
    LoadLibrariesOfTheFirstScreen();
    auto typeface = std::make_unique<Typeface>();
    typeface->WarmUp();
    SDL_TLSCleanup();  // SDL frees its last error only on threads of its own.
    return typeface;
  });
  const auto folder = given.DataFolder.GetOrElse([&] { return DataFolder::DefaultPath(program.Name); });
  auto devices = std::async(std::launch::async,
                            [folder] { return std::make_unique<Devices>(DataFolder(folder), Devices::Kind::Real); });
  const auto drawings = RasterStore::DefaultFolder(program.Name);
  const auto store = drawings ? std::make_unique<RasterStore>(*drawings) : nullptr;
  Window window({program.Title, program.Icon, given.WindowSize});
  // Painted before the edition is built, which takes longer than the window.
  SdlPtr<SDL_Renderer> target = window.MakeRenderer(program.Backdrop);
  Shell shell({.DataFolder = folder,
               .DeviceKind = Devices::Kind::Real,
               .WindowSize = window.Size(),
               .UtcNow = SystemClock::UtcNow(),
               .LocalOffset = SystemClock::LocalOffset()},
              devices.get(), lettering.get());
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
