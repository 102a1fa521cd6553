#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/extensions/exception_extensions.h"

namespace pelmar {

enum class LogSeverity { Debug, Info, Warning, Error, Critical };

std::string ToString(LogSeverity severity);

/// Who reports: a text, or an object, which stands for the name of its run-time class.
class LogOrigin {
 public:
  template <class T>
  LogOrigin(const T& origin) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      _name = origin;
    } else if constexpr (std::is_pointer_v<T>) {
      _name = NameOf(typeid(*origin));
    } else {
      _name = NameOf(typeid(origin));
    }
  }

  const std::string& Name() const { return _name; }

 private:
  static std::string NameOf(const std::type_info& type);

  std::string _name;
};

/// The one call by which anomalies and errors are reported. Each writes one console line.
namespace Remote {

void Log(const LogOrigin& origin, std::string_view type, LogSeverity severity, std::string_view detail);
/// Logs with the severity `Error`.
void Log(const LogOrigin& origin, std::string_view type, std::string_view detail);

/// The last text that the host sent, for the details of some errors. Any thread may read or write it.
std::string LastIncomingRawTM();
void SetLastIncomingRawTM(std::string text);

}  // namespace Remote
}  // namespace pelmar
