/*
 * Binds two options to a CommandLine's fields and turns the way `main` ends into an exit status.
 */
#include "platform/device/shell/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/runtime/console.h"

namespace pelmar {

// The callbacks keep `this`, so the object must stay in place until `app` has parsed.
void CommandLine::AddTo(CLI::App& app) {
  const auto setFolder = [this](const std::string& path) { DataFolder = path; };
  const auto setSize = [this](const std::string& text) {
    WindowSize = ParsePixelSize(text);
    if (!WindowSize) throw CLI::ValidationError("--size", "expected a size such as 540x1170");
  };
  app.add_option_function<std::string>("--data-dir", setFolder, "Where games and settings are kept")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", setSize, "The window's size in points, which are pixels unless the display is a high-density one")
      ->type_name("WxH");
}

int CommandLine::RunMain(const CLI::App& app, const std::function<void()>& main) {
  try {
    main();
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Must be caught before std::exception, its base. A request for --help comes this way too:
    // CLI11 prints the text and gives 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    Console::LogError(app.get_name() + ": " + error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace pelmar
