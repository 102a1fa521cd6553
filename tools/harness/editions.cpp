#include "harness/editions.h"

#include "solo/solo_edition.h"

namespace pelmar {

const std::map<std::string, Edition>& Editions() {
  static const std::map<std::string, Edition> kEditions{{"solo", StartSoloEdition}};
  return kEditions;
}

}  // namespace pelmar
