#pragma once

#include "monkey/habitats/multiplayer_habitat.h"

namespace pelmar {

/// The emulator, whose own pages sign in and load matches.
class EmulatorHabitat final : public MultiplayerHabitat {
 public:
  explicit EmulatorHabitat(std::uint64_t seed) : MultiplayerHabitat("emulator", seed) {}

  bool LeadToTable(const Screen& screen) override;

 private:
  void SignIn(const Screen& screen);
  void FindMatch(const Screen& screen);
  void Scroll();
};

}  // namespace pelmar
