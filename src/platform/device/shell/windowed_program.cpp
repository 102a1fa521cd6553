#include "platform/device/shell/windowed_program.h"

#include <future>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "platform/device/graphics/raster_store.h"
#include "platform/device/libraries/loaded_library.h"
#include "platform/device/sdl_subsystem.h"
#include "platform/device/shell/command_line.h"
#include "platform/device/shell/shell.h"
#include "platform/device/shell/start_failure.h"
#include "platform/device/shell/window_loop.h"
#include "platform/device/storage/folder_lock.h"
#include "platform/device/window/window.h"
#include "platform/runtime/system_clock.h"

namespace pelmar {
namespace {

/// How far a start has come, for the message that tells why it went no further.
struct Start {
  Option<std::filesystem::path> Folder;
  bool IsOver = false;
};

void RunInWindow(const WindowedProgram& program, const CommandLine& given, Start& start) {
  Window::RequireDisplay();
  start.Folder = given.DataFolder.GetOrElse([&] { return DataFolder::DefaultPath(program.Name); });
  const DataFolder folder(*start.Folder);
  // Before anything in the folder is read or written.
  const auto ownership = program.OwnsItsFolder ? std::make_unique<FolderLock>(folder) : nullptr;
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
  auto devices =
      std::async(std::launch::async, [folder] { return std::make_unique<Devices>(folder, Devices::Kind::Real); });
  const auto drawings = RasterStore::DefaultFolder(program.Name);
  const auto store = drawings ? std::make_unique<RasterStore>(*drawings) : nullptr;
  Window window({program.Title, program.Icon, given.WindowSize});
  // Painted before the edition is built, which takes longer than the window.
  SdlPtr<SDL_Renderer> target = window.MakeRenderer(program.Backdrop);
  Shell shell({.DataFolder = folder.Path(),
               .DeviceKind = Devices::Kind::Real,
               .WindowSize = window.Size(),
               .UtcNow = SystemClock::UtcNow(),
               .LocalOffset = SystemClock::LocalOffset()},
              devices.get(), lettering.get());
  program.StartEdition(shell);
  WindowLoop loop(window, std::move(target), shell);
  start.IsOver = true;
  loop.Run();
}

}  // namespace

int WindowedProgram::Run(int argc, const char* const* argv) const {
  CLI::App app(Title, Name);
  CommandLine given;
  given.AddTo(app);
  for (const Flag& flag : Flags) app.add_flag(flag.Name, flag.IsSet, flag.Help);
  return CommandLine::RunMain(app, [&] {
    app.parse(argc, argv);
    Start start;
    try {
      RunInWindow(*this, given, start);
    } catch (const NoDisplayError&) {
      throw;
    } catch (const std::exception& error) {
      if (start.IsOver) throw;
      const auto failure = StartFailure::Of(Title, start.Folder, error);
      Window::ShowError(failure.Title, failure.Message);
      throw;
    }
  });
}

}  // namespace pelmar
