#include "platform/runtime/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace pelmar {
namespace {

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  auto name = Demangle(type.name());
  if (!name.starts_with("pelmar::")) return name;
  ReplaceAll(name, "pelmar::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", "+");
  return name;
}

}  // namespace pelmar
