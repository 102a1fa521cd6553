/*
 * Converts through libsodium, with one variant for both directions so that Decode reads what
 * Encode writes.
 */
#include "platform/device/base64.h"

#include <sodium.h>

#include "platform/device/cryptography.h"

namespace pelmar::Base64 {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
constexpr const char* kWhiteSpace = " \t\r\n";

}  // namespace

std::string Encode(std::string_view bytes) {
  // The length includes a terminating zero: 3 bytes need 5 characters, of which 4 remain.
  std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), BytesOf(bytes), bytes.size(), kVariant);
  text.pop_back();  // The terminator.
  return text;
}

Option<std::string> Decode(std::string_view text) {
  if (text.empty()) return std::string();
  std::string bytes(text.size(), '\0');
  size_t size = 0;
  // Without an end pointer, libsodium also reports unread trailing text as a failure.
  if (sodium_base642bin(BytesOf(bytes), bytes.size(), text.data(), text.size(), kWhiteSpace, &size, nullptr, kVariant))
    return Nothing;
  bytes.resize(size);
  return bytes;
}

}  // namespace pelmar::Base64
