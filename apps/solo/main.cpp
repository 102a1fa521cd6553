/*
 * Describes the program to the platform's windowed shell, with a single edition to start, and
 * returns the result of its run.
 */
#include "platform/device/shell/windowed_program.h"
#include "scene/widgets/theme.h"
#include "solo/solo_edition.h"

int main(int argc, char** argv) {
  // Designated initialisers must keep the order in which the struct declares its fields.
  const pelmar::WindowedProgram program{.Name = "pelmar",
                                        .Title = "Pelmar!",
                                        .Icon = pelmar::Sprite::Named("app/pelmar"),
                                        .Backdrop = pelmar::Theme::kFeltEdge,
                                        .OwnsItsFolder = true,
                                        .StartEdition = pelmar::StartSoloEdition};
  return program.Run(argc, argv);
}
