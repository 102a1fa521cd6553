/*
 * Starts the windowed program and lets a command-line flag choose which of two editions fills the
 * shell.
 */
#include "emulator/emulator_edition.h"
#include "hosted/hosted_edition.h"
#include "platform/device/shell/windowed_program.h"
#include "scene/widgets/theme.h"

int main(int argc, char** argv) {
  using namespace pelmar;
  // `StartEdition` reads this by reference when it is called, so it must outlive `Run`.
  bool isEmulated = false;
  const WindowedProgram program{
      .Name = "pelmar-hosted",
      .Title = "Pelmar!",
      .Icon = Sprite::Named("app/pelmar"),
      .Backdrop = Theme::kFeltEdge,
      .Flags = {{"--emulator", "Run without a host: two windows on one data folder can play each other", isEmulated}},
      .StartEdition = [&](Shell& shell) { isEmulated ? StartEmulatorEdition(shell) : StartHostedEdition(shell); }};
  return program.Run(argc, argv);
}
