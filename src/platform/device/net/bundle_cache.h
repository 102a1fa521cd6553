#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/option.h"

namespace pelmar {

class DataFolder;

/// The 128-bit hash that tells one version of a bundle from another.
class Hash128 {
 public:
  /// Reads 32 hexadecimal digits, bare or in the quotation marks of an ETag.
  static Option<Hash128> Parse(std::string_view text);

  const std::string& Digits() const { return _digits; }

 private:
  explicit Hash128(std::string_view digits) : _digits(digits) {}

  std::string _digits;
};

/// Keeps the newest version of each downloaded bundle on the device.
class BundleCache {
 public:
  explicit BundleCache(const DataFolder& folder);

  /// Nothing unless this very version is held, undamaged.
  Option<std::string> Find(std::string_view name, const Hash128& hash) const;
  /// Replaces any other version. Throws IoError.
  void Store(std::string_view name, const Hash128& hash, std::string_view bytes);

 private:
  std::filesystem::path FileFor(std::string_view name) const;

  std::filesystem::path _folder;
};

}  // namespace pelmar
