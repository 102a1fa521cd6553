#include "hosted/hosted_edition.h"
#include "platform/device/shell/windowed_program.h"

int main(int argc, char** argv) {
  const pelmar::WindowedProgram program{.Name = "pelmar-hosted",
                                        .Title = "Pelmar!",
                                        .Icon = pelmar::Sprite::Named("app/pelmar"),
                                        .StartEdition = pelmar::StartHostedEdition};
  return program.Run(argc, argv);
}
