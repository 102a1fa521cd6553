#include "platform/device/libraries/loaded_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace pelmar {

// Its functions are bound as they are first called: binding all at once cost the loading thread more than the few
// calls that the game makes. It stays loaded until the program ends.
LoadedLibrary::LoadedLibrary(std::string name) : _name(std::move(name)), _handle(dlopen(_name.c_str(), RTLD_LAZY)) {
  if (!_handle) _failure = dlerror();
}

void* LoadedLibrary::Function(const char* symbol) const {
  if (!_handle) throw Error(fmt::format("The library {} cannot be loaded: {}", _name, _failure));
  void* function = dlsym(_handle, symbol);
  if (!function) throw Error(fmt::format("The library {} has no {}", _name, symbol));
  return function;
}

void LoadLibrariesOfTheFirstScreen() {
  FontLibrary();
  PictureLibrary();
}

}  // namespace pelmar
