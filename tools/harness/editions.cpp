#include "harness/editions.h"

#include "hosted/hosted_edition.h"
#include "solo/solo_edition.h"

namespace pelmar {

const std::map<std::string, Edition>& Editions() {
  static const std::map<std::string, Edition> kEditions{{"hosted", StartHostedEdition}, {"solo", StartSoloEdition}};
  return kEditions;
}

}  // namespace pelmar
