#include "harness/editions.h"

namespace pelmar {

const std::map<std::string, Edition>& Editions() {
  static const std::map<std::string, Edition> kEditions{};
  return kEditions;
}

}  // namespace pelmar
