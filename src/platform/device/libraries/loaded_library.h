#pragma once

/// \file
/// Libraries that the program is not linked with but loads when they are first called, so that starting it costs
/// none of their loading. Their functions are defined here under their own names, as calls through to the library:
/// the code that uses them reads as if it were linked with it.

#include <string>

namespace pelmar {

/// A library loaded once, with all that it needs, on the first thread that asks for it; the others wait for that.
class LoadedLibrary {
 public:
  /// `name` as the loader finds it, such as "libsqlite3.so.0".
  explicit LoadedLibrary(std::string name);
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  /// Throws an Error that names the library when it or the function cannot be found.
  void* Function(const char* symbol) const;

 private:
  std::string _name;
  void* _handle;
  std::string _failure;
};

/// The library's function of the same name and type as `Declared`, looked up once.
template <auto Declared>
decltype(Declared) Forward(const LoadedLibrary& library, const char* symbol) {
  static const auto found = reinterpret_cast<decltype(Declared)>(library.Function(symbol));
  return found;
}

const LoadedLibrary& Sqlite();
const LoadedLibrary& FontLibrary();
const LoadedLibrary& PictureLibrary();

/// Loads on the calling thread the libraries that the first screen needs once its window is open: the fonts' and
/// the pictures'.
void LoadLibrariesOfTheFirstScreen();

}  // namespace pelmar
