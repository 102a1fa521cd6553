/*
 * Wraps libsodium for hashing, random bytes and sealing with a secret key. A sealed text is laid
 * out as nonce, authentication code and encrypted bytes, so Open finds all it needs but the key in
 * it.
 */
#include "platform/device/cryptography.h"

#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "platform/runtime/errors.h"

namespace pelmar {
namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

// sodium_init may be called again and then returns 1, so only a negative result is a failure.
void StartLibrary() {
  if (sodium_init() < 0) throw InvalidOperationError("The cryptography library did not start");
}

std::string RandomBytes(size_t count) {
  StartLibrary();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

}  // namespace

std::string HexDigest(std::string_view bytes) {
  StartLibrary();
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), BytesOf(bytes), bytes.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Stops the build if the header's number, written without including sodium.h, differs from the
// library's.
static_assert(SecretBox::kKeyBytes == crypto_secretbox_KEYBYTES);

std::string SecretBox::NewKey() { return RandomBytes(kKeyBytes); }

bool SecretBox::IsKey(std::string_view bytes) { return bytes.size() == kKeyBytes; }

SecretBox::SecretBox(std::string key) : _key(std::move(key)) {
  if (!IsKey(_key)) throw ArgumentError("The key has the wrong length");
  StartLibrary();
}

std::string SecretBox::Seal(std::string_view plain) const {
  // A fresh nonce for each call, as one must not be repeated under the same key.
  std::string sealed = RandomBytes(kNonceSize);
  sealed.resize(kOverhead + plain.size());
  unsigned char* nonce = BytesOf(sealed);
  crypto_secretbox_easy(nonce + kNonceSize, BytesOf(plain), plain.size(), nonce, BytesOf(_key));
  return sealed;
}

Option<std::string> SecretBox::Open(std::string_view sealed) const {
  // Without this check the subtraction below would wrap around for a short input.
  if (sealed.size() < kOverhead) return Nothing;
  std::string plain(sealed.size() - kOverhead, '\0');
  const unsigned char* nonce = BytesOf(sealed);
  if (crypto_secretbox_open_easy(BytesOf(plain), nonce + kNonceSize, sealed.size() - kNonceSize, nonce, BytesOf(_key)))
    return Nothing;
  return plain;
}

}  // namespace pelmar
