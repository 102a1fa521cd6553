/*
 * Stores one file for a bundle name, with a heading line of version hash and content digest before
 * the bytes. Store writes that heading, and Find builds it again from the wanted hash and the
 * bytes it read. One comparison thus finds both another version and damaged content.
 */
#include "platform/device/net/bundle_cache.h"

#include "platform/device/cryptography.h"
#include "platform/device/net/http.h"
#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

constexpr size_t kHashDigits = 32;
constexpr size_t kDigestDigits = 64;
/// A bundle is a download, and the heading line stands before it.
constexpr size_t kLargestFile = kHashDigits + 1 + kDigestDigits + 1 + HttpRequest::kLargestResponse;

// Strips an ETag down to its text: W/"ab" and "ab" both give ab. A lone quotation mark is left as
// it is.
std::string_view Unquoted(std::string_view tag) {
  constexpr std::string_view kWeakMark = "W/";
  if (tag.starts_with(kWeakMark)) tag.remove_prefix(kWeakMark.size());
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

/// A cache file's first line. The bundle follows it.
std::string Heading(const Hash128& hash, std::string_view bytes) { return hash.Digits() + ' ' + HexDigest(bytes); }

}  // namespace

Option<Hash128> Hash128::Parse(std::string_view text) {
  const std::string_view digits = Unquoted(text);
  if (digits.size() != kHashDigits || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) return Nothing;
  return Hash128(digits);
}

BundleCache::BundleCache(const DataFolder& folder) : _folder(folder / "bundles") {}

Option<std::string> BundleCache::Find(std::string_view name, const Hash128& hash) const {
  // A file that is missing, unreadable or over the limit becomes empty text, which has no line end
  // and so counts as not held.
  const std::string file = ReadFile(FileFor(name), kLargestFile).GetOrElse("");
  const size_t lineEnd = file.find('\n');
  if (lineEnd == std::string::npos) return Nothing;
  std::string bytes = file.substr(lineEnd + 1);
  // The digits are compared as written, so the same hash in another letter case is a miss.
  if (file.substr(0, lineEnd) != Heading(hash, bytes)) return Nothing;
  return bytes;
}

void BundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(_folder, reportedByTheWrite);
  ReplaceFile(FileFor(name), (Heading(hash, bytes) + '\n').append(bytes));
}

// The digest stands in for the name, so slashes or great length in a bundle's name do not affect
// the path.
std::filesystem::path BundleCache::FileFor(std::string_view name) const { return _folder / HexDigest(name); }

}  // namespace pelmar
