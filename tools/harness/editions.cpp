/*
 * Keeps one table from an edition's name to the function that starts it; the emulator's is wrapped
 * to pass it the shell's host.
 */
#include "harness/editions.h"

#include "emulator/emulator_edition.h"
#include "hosted/hosted_edition.h"
#include "solo/solo_edition.h"

namespace pelmar {

const std::map<std::string, Edition>& Editions() {
  static const std::map<std::string, Edition> kEditions{
      {"solo", StartSoloEdition},
      {"hosted", StartHostedEdition},
      {"emulator", [](Shell& shell) { StartEmulatorEdition(shell, &shell.Host()); }},
  };
  return kEditions;
}

}  // namespace pelmar
