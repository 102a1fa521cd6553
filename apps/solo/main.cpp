#include "platform/device/shell/windowed_program.h"
#include "solo/solo_edition.h"

int main(int argc, char** argv) {
  const pelmar::WindowedProgram program{.Name = "pelmar",
                                        .Title = "Pelmar!",
                                        .Icon = pelmar::Sprite::Named("app/pelmar"),
                                        .StartEdition = pelmar::StartSoloEdition};
  return program.Run(argc, argv);
}
