#include "platform/device/graphics/raster_store.h"

#include <algorithm>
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

RasterStore::RasterStore(fs::path folder, TimeSpan worthKeeping)
    : _folder(std::move(folder)), _worthKeeping(worthKeeping) {}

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

std::set<std::string>& RasterStore::Files() {
  if (_files) return *_files;
  _files = std::set<std::string>();
  std::error_code absent;
  for (const auto& entry : fs::directory_iterator(_folder, absent)) _files->insert(entry.path().filename().string());
  return *_files;
}

Option<Picture> RasterStore::Find(std::string_view name, std::string_view drawing, PixelSize size) {
  const std::string fileName = FileNameOf(name, drawing, size);
  if (!Files().contains(fileName)) return Nothing;
  Picture picture(size.Width, size.Height);
  std::string header(kMagic.size() + sizeof(std::uint64_t), '\0');
  std::ifstream file(_folder / fileName, std::ios::binary);
  file.read(header.data(), std::ssize(header));
  file.read(reinterpret_cast<char*>(picture.Data()), std::ssize(BytesOf(picture)));
  const bool isWhole = file && file.peek() == std::char_traits<char>::eof();
  if (isWhole && header == Header(BytesOf(picture))) return picture;
  return Nothing;
}

void RasterStore::Keep(std::string_view name, std::string_view drawing, const Picture& picture) {
  std::set<std::string>& files = Files();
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
