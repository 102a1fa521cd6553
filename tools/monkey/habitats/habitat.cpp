/*
 * Picks the habitat for an edition's name and sets up what habitats share: a random source, a
 * temporary folder and a driver with its client.
 */
#include "monkey/habitats/habitat.h"

#include <algorithm>

#include "harness/editions.h"
#include "monkey/habitats/emulator_habitat.h"
#include "monkey/habitats/hosted_habitat.h"
#include "monkey/habitats/solo_habitat.h"

namespace pelmar {

std::unique_ptr<Habitat> Habitat::Make(const std::string& edition, std::uint64_t seed) {
  if (edition == "hosted") return std::make_unique<HostedHabitat>(seed);
  if (edition == "emulator") return std::make_unique<EmulatorHabitat>(seed);
  // Any other name ends up here, "solo" among them.
  return std::make_unique<SoloHabitat>(seed);
}

// _random is declared before _driver, so it is ready when the driver's seed is drawn from it.
Habitat::Habitat(const std::string& edition, std::uint64_t seed)
    : _random(seed), _driver(Editions().at(edition), {_folder.Path(), _random.NextBits()}) {}

bool Habitat::TapFirst(const Screen& screen, std::initializer_list<std::string> controls) {
  const auto control = std::ranges::find_if(controls, [&](const std::string& name) { return screen.Offers(name); });
  if (control != controls.end()) _client.TapAt(screen.Controls.at(*control).Center());
  return control != controls.end();
}

}  // namespace pelmar
