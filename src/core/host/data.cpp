/*
 * Holds a JSON object behind a shared pointer; AsJson lets a default Data, whose pointer is null,
 * read and compare as {}.
 */
#include "core/host/data.h"

#include <nlohmann/json.hpp>

namespace pelmar {

Data::Data(Json object) : _object(std::make_shared<const Json>(std::move(object))) {
  // Tests the stored value, since the argument has been moved from.
  if (!_object->is_object())
    throw FormatError(std::string("Expected an object as data, found ") + _object->type_name());
}

bool Data::IsNullOrEmpty(const Data& data) { return data.AsJson().empty(); }

const Json& Data::AsJson() const {
  static const Json kEmpty = Json::object();
  return _object ? *_object : kEmpty;
}

bool Data::operator==(const Data& other) const { return AsJson() == other.AsJson(); }

}  // namespace pelmar
