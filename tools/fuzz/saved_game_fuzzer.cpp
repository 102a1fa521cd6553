// An input is the text of the solo edition's saved game, which the player continues.

#include "fuzz/json_mutation.h"
#include "fuzz/trial.h"
#include "platform/device/storage/preferences.h"
#include "solo/solo_edition.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {
namespace {

void Continue(const std::string& savedGame) {
  Trial trial(StartSoloEdition);
  trial.ForbidUnhandledErrors();
  // The edition is already running when the text is stored, and the taps towards "continue"
  // follow. Since neither control has to be offered, an input that brings up no "continue" still
  // runs through to the last check.
  Preferences::Current().SetString(SoloSavedGameManager::kKey, savedGame);
  for (const char* control : {"fives", "continue"}) trial.TapIfOffered(control);
  trial.PlayOn();
  for (const char* control : {"exit", "confirm-exit"}) trial.TapIfOffered(control);
  // Fail aborts the process, so an input that strands the player counts as a crash for the fuzzer,
  // even if nothing threw.
  if (!trial.Client().Look().Offers("fives")) Trial::Fail("There is no way back to the main menu");
}

}  // namespace
}  // namespace pelmar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pelmar::Continue({data, data + size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return pelmar::MutateJsonLines(data, size, maxSize, seed);
}
