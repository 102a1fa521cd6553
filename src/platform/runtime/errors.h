#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmar {

/// The base of the project's failures: a message and, optionally, the error that caused it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::exception_ptr inner = nullptr);

  const std::exception_ptr& Inner() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

/// A caller passed a value that the operation does not accept.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// A caller passed nothing where a value is required.
class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& parameter, const std::string& message = "Value cannot be null.");
};

/// The object is in no state to do what was asked.
class InvalidOperationError : public Error {
 public:
  using Error::Error;
};

/// A text or record from outside does not have the form that it should.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// Something that was awaited did not come in time.
class TimeoutError : public Error {
 public:
  explicit TimeoutError(const std::string& message = "The operation has timed out.") : Error(message) {}
};

/// "<Type> message (inner)", where inner is the cause in the same form, or empty.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

/// Writes an error that has no caller left to catch it to the console's error channel.
void ReportUnhandled(const std::exception_ptr& error);

/// Runs a callback at a boundary that its failure must not cross.
template <class Action>
void RunReportingErrors(Action&& action) {
  try {
    action();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace pelmar
