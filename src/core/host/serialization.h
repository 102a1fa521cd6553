#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/host/data.h"

/// Turns any record that has `ToJson` and `FromJson` into text or a payload, and back. Errors pass through.
namespace pelmar::Serialization {

std::string ConvertToJson(const auto& obj) { return DumpJson(obj.ToJson()); }

Data ConvertToData(const auto& obj) { return Data(obj.ToJson()); }

template <class T>
T ConvertFromJson(std::string_view json) {
  return T::FromJson(ParseJson(json));
}

template <class T>
T ConvertFromData(const Data& data) {
  return T::FromJson(data.AsJson());
}

}  // namespace pelmar::Serialization
