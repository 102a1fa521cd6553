/*
 * Walks the emulator's pages towards a table, one step for a call of LeadToTable. While
 * "nav-settings" is offered, it signs in or looks for a match, depending on "nav-login", and then
 * lets some frames pass. Otherwise it only taps away what covers the table.
 */
#include "monkey/habitats/emulator_habitat.h"

namespace pelmar {
namespace {

constexpr int kLongestName = 64;
constexpr int kFramesForAPage = 10;

}  // namespace

bool EmulatorHabitat::LeadToTable(const Screen& screen) {
  if (!screen.Offers("nav-settings")) return UncoverTable(screen);
  screen.Offers("nav-login") ? SignIn(screen) : FindMatch(screen);
  Client().Step(kFramesForAPage);
  return true;
}

void EmulatorHabitat::SignIn(const Screen& screen) {
  if (!TapFirst(screen, {"username"})) {
    TapFirst(screen, {"nav-login"});
    return Scroll();
  }
  InputRouter& input = GetShell().Stage().Input();
  // Clears a name left in the field, up to 64 letters, so that the new one does not run into it.
  for (int letters = 0; letters < kLongestName; ++letters) input.PressKey(EditKey::Backspace);
  input.TypeText("Monkey");
  input.PressKey(EditKey::Enter);
}

void EmulatorHabitat::FindMatch(const Screen& screen) {
  if (screen.Offers("join-random")) {
    TapFirst(screen, {"variant-" + std::to_string(_random.Next(3))});
    TapFirst(screen, {"pace-" + std::to_string(_random.Next(2))});
    TapFirst(screen, {"target-0"});
    TapFirst(screen, {"join-random"});
  } else if (OneIn(3, _random) || !TapFirst(screen, {"match-0"})) {
    TapFirst(screen, {OneIn(3, _random) ? "nav-matches" : "nav-create"});
    Scroll();
  }
}

/// Up or down: what is wanted may lie either way.
void EmulatorHabitat::Scroll() {
  const Vec2 middle = GetShell().Stage().Canvas().WindowSize() / 2.f;
  // With a window 1170 high the middle is at 585 and the pull is 146.25, so the drag ends 292.5
  // away, still inside the window.
  const Vec2 pull{0, middle.y / (OneIn(2, _random) ? 4 : -4)};
  Client().Drag({middle, middle + pull, middle + 2.f * pull, middle + 2.f * pull});
}

}  // namespace pelmar
