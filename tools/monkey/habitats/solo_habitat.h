#pragma once

#include "monkey/habitats/habitat.h"

namespace pelmar {

/// The solo edition, which needs nothing around it.
class SoloHabitat final : public Habitat {
 public:
  explicit SoloHabitat(std::uint64_t seed) : Habitat("solo", seed) {}

  bool LeadToTable(const Screen& screen) override;
  Option<GameData> PublishedState() override;
  bool IsMatchOver() override;
};

}  // namespace pelmar
