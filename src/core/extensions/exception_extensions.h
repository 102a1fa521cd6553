#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/runtime/errors.h"

namespace pelmar {

/// The text form in which logs carry an error.
namespace ExceptionExtensions {

inline std::string Log(const std::exception& error) { return Describe(error); }
inline std::string Log(const std::exception_ptr& error) { return Describe(error); }

}  // namespace ExceptionExtensions

/// An error with a longer text for the log's detail, beside its message.
class DetailException : public Error {
 public:
  DetailException(const std::string& message, std::string detail) : Error(message), _detail(std::move(detail)) {}

  const std::string& Detail() const { return _detail; }

 private:
  std::string _detail;
};

}  // namespace pelmar
