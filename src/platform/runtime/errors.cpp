/*
 * Turns errors into text and reports those nobody catches. The two Describe overloads call each
 * other down the chain of causes until one has no inner error.
 */
#include "platform/runtime/errors.h"

#include <utility>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/type_name.h"

namespace pelmar {

Error::Error(const std::string& message, std::exception_ptr inner) : std::runtime_error(message) {
  _inner = std::move(inner);
}

ArgumentNullError::ArgumentNullError(const std::string& parameter, const std::string& message)
    : ArgumentError(fmt::format("{} (Parameter '{}')", message, parameter)) {}

// An error "b" of type T caused by an "a" of the same type reads "<T> b (<T> a ())"; the innermost
// parentheses stay empty.
std::string Describe(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  return fmt::format("<{0}> {1} ({2})", TypeName(typeid(error)), error.what(), ours ? Describe(ours->Inner()) : "");
}

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "";
  try {
    // An exception_ptr gives no direct access to its error, so it is thrown again to be read.
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return Describe(caught);
  }
}

void ReportUnhandled(const std::exception_ptr& error) { Console::LogError("Unhandled error: " + Describe(error)); }

}  // namespace pelmar
