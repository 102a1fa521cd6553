#pragma once

/// \file
/// Hashing and authenticated encryption, over bytes held in strings.

#include <string>
#include <string_view>

#include "platform/runtime/option.h"

namespace pelmar {

inline const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// 64 lower-case hexadecimal digits: safe as a file name whatever the bytes are.
std::string HexDigest(std::string_view bytes);

/// Seals bytes so that only the holder of the key can read them, and nobody can change them unnoticed.
/// Keys and nonces come from the system, never from the game's generator, which may be seeded.
class SecretBox {
 public:
  static constexpr size_t kKeyBytes = 32;

  static std::string NewKey();
  static bool IsKey(std::string_view bytes);

  explicit SecretBox(std::string key);

  std::string Seal(std::string_view plain) const;
  /// Nothing unless these very bytes were sealed under this key.
  Option<std::string> Open(std::string_view sealed) const;

 private:
  const std::string _key;
};

}  // namespace pelmar
