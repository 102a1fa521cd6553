#include "platform/device/graphics/raster_store.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "platform/runtime/system_clock.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "PELRAST1";
constexpr std::string_view kSuffix = ".pixels";
/// Longer than any side of a window or of a picture drawn for one.
constexpr int kLongestSide = 16384;

/// FNV-1a, eight bytes at a step: quick enough to check a whole picture as it is read.
std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t hash = 0xCBF29CE484222325;
  size_t at = 0;
  for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = (hash ^ word) * kPrime;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  return hash;
}

std::string_view BytesOf(const Picture& picture) {
  return {reinterpret_cast<const char*>(picture.Data()), sizeof(Pixel) * picture.Width() * picture.Height()};
}

/// The header holds the checksum of the pixels that follow it.
std::string Header(std::string_view pixels) {
  std::string header(kMagic);
  const std::uint64_t checksum = Checksum(pixels);
  header.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
  return header;
}

/// Only a file that is whole and unspoilt: one that a kill cut short, or that was spoilt otherwise, is not believed.
Option<Picture> Read(const fs::path& path, PixelSize size) {
  constexpr size_t kHeaderBytes = kMagic.size() + sizeof(std::uint64_t);
  // Nor is the picture that its name claims made for a file that cannot hold it.
  std::error_code failed;
  const size_t pixelBytes = sizeof(Pixel) * size.Width * size.Height;
  if (fs::file_size(path, failed) != kHeaderBytes + pixelBytes || failed) return Nothing;
  Picture picture(size.Width, size.Height);
  std::string header(kHeaderBytes, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(header.data(), std::ssize(header));
  file.read(reinterpret_cast<char*>(picture.Data()), std::ssize(BytesOf(picture)));
  const bool isWhole = file && file.peek() == std::char_traits<char>::eof();
  if (isWhole && header == Header(BytesOf(picture))) return picture;
  return Nothing;
}

/// The size in a file's name, as "name-WIDTHxHEIGHT-recipe.pixels" has it.
Option<PixelSize> SizeIn(std::string_view fileName) {
  const size_t recipe = fileName.rfind('-');
  const size_t size = recipe == std::string_view::npos ? recipe : fileName.rfind('-', recipe - 1);
  if (size == std::string_view::npos) return Nothing;
  const std::string_view text = fileName.substr(size + 1, recipe - size - 1);
  PixelSize read;
  const auto [x, widthError] = std::from_chars(text.data(), text.data() + text.size(), read.Width);
  if (widthError != std::errc() || x == text.data() + text.size() || *x != 'x') return Nothing;
  const auto [end, heightError] = std::from_chars(x + 1, text.data() + text.size(), read.Height);
  const bool isSize = heightError == std::errc() && end == text.data() + text.size();
  if (!isSize || read.Width <= 0 || read.Height <= 0 || read.Width > kLongestSide || read.Height > kLongestSide)
    return Nothing;
  return read;
}

Option<fs::path> PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return Nothing;
  return fs::path(value);
}

}  // namespace

Option<fs::path> RasterStore::DefaultFolder(std::string_view program) {
  if (const auto cache = PathIn("XDG_CACHE_HOME")) return *cache / program / "drawings";
  if (const auto home = PathIn("HOME")) return *home / ".cache" / program / "drawings";
  return Nothing;
}

RasterStore::Kept RasterStore::ReadAll(const fs::path& folder) {
  Kept kept;
  std::error_code failed;
  for (fs::directory_iterator entry(folder, failed); !failed && entry != fs::directory_iterator();
       entry.increment(failed)) {
    std::string fileName = entry->path().filename().string();
    const auto size = fileName.ends_with(kSuffix) ? SizeIn(fileName) : Nothing;
    if (size && kept.Pictures.size() < kMostFiles) kept.Pictures.emplace(fileName, Read(entry->path(), *size));
    kept.Files.insert(std::move(fileName));
  }
  return kept;
}

RasterStore::RasterStore(fs::path folder, TimeSpan worthKeeping)
    : _folder(std::move(folder)),
      _worthKeeping(worthKeeping),
      _reading(std::async(std::launch::async, ReadAll, _folder)) {}

RasterStore::~RasterStore() = default;

void RasterStore::Seal() {
  _isSealed = true;
  // What the first screen did not take was kept for another size of window or an older drawing.
  Files().Pictures.clear();
}

Option<Picture> RasterStore::MadeOrKept(std::string_view name, std::string_view recipe, PixelSize size,
                                        const std::function<Option<Picture>()>& make) {
  if (!Exists()) return make();
  RasterStore& store = Current();
  if (auto kept = store.Find(name, recipe, size)) return kept;
  const TimeSpan start = SystemClock::Monotonic();
  auto picture = make();
  if (picture && store.IsWorthKeeping(SystemClock::Monotonic() - start)) store.Keep(name, recipe, *picture);
  return picture;
}

std::string RasterStore::FileNameOf(std::string_view name, std::string_view drawing, PixelSize size) const {
  std::string flat(name);
  std::ranges::replace(flat, '/', '.');
  return fmt::format("{}-{}x{}-{:016x}.pixels", flat, size.Width, size.Height, Checksum(drawing));
}

RasterStore::Kept& RasterStore::Files() {
  if (!_kept) _kept = _reading.get();
  return *_kept;
}

Option<Picture> RasterStore::Find(std::string_view name, std::string_view drawing, PixelSize size) {
  const std::string fileName = FileNameOf(name, drawing, size);
  Kept& kept = Files();
  if (!kept.Files.contains(fileName)) return Nothing;
  // Read beforehand, each picture serves once: the texture that it becomes holds it from then on.
  if (auto read = kept.Pictures.extract(fileName)) return std::move(read.mapped());
  return Read(_folder / fileName, size);
}

void RasterStore::Keep(std::string_view name, std::string_view drawing, const Picture& picture) {
  std::set<std::string>& files = Files().Files;
  std::error_code ignored;
  if (files.size() >= kMostFiles) {
    for (const std::string& old : std::exchange(files, {})) fs::remove(_folder / old, ignored);
  }
  fs::create_directories(_folder, ignored);
  const std::string fileName = FileNameOf(name, drawing, {picture.Width(), picture.Height()});
  // Under a name of its own until it is whole. No sync: a file that a power cut spoils fails its checksum.
  const fs::path draft = _folder / (fileName + ".draft");
  const std::string_view pixels = BytesOf(picture);
  std::ofstream file(draft, std::ios::binary);
  file << Header(pixels) << pixels;
  file.close();
  if (file) fs::rename(draft, _folder / fileName, ignored);
  if (file && !ignored) return static_cast<void>(files.insert(fileName));
  fs::remove(draft, ignored);
}

}  // namespace pelmar
