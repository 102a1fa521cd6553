/*
 * Turns a type's mangled name into the short form for logs and caches it. A lookup that misses
 * demangles the symbol, strips the namespaces and stores the result.
 */
#include "platform/runtime/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace pelmar {
namespace {

std::string Demangle(const char* symbol) {
  // The demangler allocates with malloc, hence `std::free`; it gives null on failure, and the raw
  // symbol is used instead.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string NameOf(const std::type_info& type) {
  auto name = Demangle(type.name());
  // Names from elsewhere stay whole, even with one of ours inside, as in
  // "std::vector<pelmar::Foo>".
  if (!name.starts_with("pelmar::")) return name;
  ReplaceAll(name, "pelmar::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  // This comes last because the replacements above look for "::". "pelmar::(anonymous
  // namespace)::Foo::Bar" becomes "Foo::Bar", then "Foo+Bar".
  ReplaceAll(name, "::", "+");
  return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  // Every bloc transition logs three names, and demangling is slow; a type's name never changes.
  thread_local std::unordered_map<std::type_index, std::string> names;
  // Each thread fills its own map, so no lock is needed.
  auto known = names.find(type);
  if (known == names.end()) known = names.emplace(type, NameOf(type)).first;
  return known->second;
}

}  // namespace pelmar
