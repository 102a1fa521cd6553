#pragma once

#include <memory>

#include "platform/runtime/json.h"

namespace pelmar {

/// The payload of a topic message: a JSON object that never changes, so that copies are cheap and safe to share.
class Data {
 public:
  Data() = default;
  /// Fails for anything but an object.
  explicit Data(Json object);

  static bool IsNullOrEmpty(const Data& data);

  const Json& AsJson() const;

  bool operator==(const Data& other) const;

 private:
  std::shared_ptr<const Json> _object;
};

}  // namespace pelmar
