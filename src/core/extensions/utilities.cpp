/*
 * Builds text for logs and debugging: joined values, indented outlines, random letters and runs of
 * spaces. Values of any type travel as JSON, and `TextOf` prints strings without quotes for both
 * `Log` and the outline.
 */
#include "core/extensions/utilities.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/random.h"

namespace pelmar::Utilities {
namespace {

constexpr int kIndentStep = 4;
constexpr int kLetters = 26;

std::string DescribeNode(const Json& node, int indent, const std::string& bullet) {
  auto text = fmt::format("{0}{1} [{2}] : ", StringOfSpaces(indent), bullet, node.type_name());
  if (!node.is_structured()) return text + TextOf(node) + '\n';
  text += '\n';
  for (const auto& [key, child] : node.items()) {
    // The key becomes a JSON string node of its own, so each object entry yields a "Key:" line and
    // then a "Val:" line. Array elements are labelled by index instead, such as "0:".
    if (node.is_object()) text += DescribeNode(key, indent + kIndentStep, "Key:");
    text += DescribeNode(child, indent + kIndentStep, node.is_object() ? "Val:" : key + ":");
  }
  return text + '\n';
}

}  // namespace

void Log(std::initializer_list<Json> args) {
  std::string line;
  for (const Json& arg : args) line += (arg.is_null() ? "<null>" : TextOf(arg)) + "   ";
  Console::Log(line);
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : DumpJson(value); }

std::string VerboseDescription(const Json& obj) { return DescribeNode(obj, 0, ""); }

std::string RandomString(int size) {
  // The spaces only set the length, so a size of 0 or less gives an empty text.
  std::string text = StringOfSpaces(size);
  for (char& letter : text) letter = static_cast<char>('A' + Random::Shared().Next(kLetters));
  return text;
}

// A negative count would turn into a huge unsigned length in the string's constructor.
std::string StringOfSpaces(int n) { return std::string(std::max(n, 0), ' '); }

}  // namespace pelmar::Utilities
