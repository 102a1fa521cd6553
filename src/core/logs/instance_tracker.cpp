/*
 * Keeps a count of living instances per type and logs a warning when it leaves the range 0 to 1;
 * the count itself goes on.
 */
#include "core/logs/instance_tracker.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/runtime/type_name.h"

namespace pelmar::InstanceTracker {
namespace {

void Warn(std::string_view type, std::string_view detail) {
  Remote::Log("InstanceTracker", type, LogSeverity::Warning, detail);
}

void Count(const std::type_info& type, int change) {
  static std::map<std::type_index, int> counts;
  // A type seen for the first time starts at 0. Going up to 2 warns, and so does going from 3 down
  // to 2, while 2 to 1 is quiet.
  const int count = counts[type] += change;
  if (count > 1) Warn("More than one instance", fmt::format("{0} {1}", TypeName(type), count));
  if (count < 0) Warn("Less than one", TypeName(type));
}

}  // namespace

void Register(const std::type_info& type) { Count(type, 1); }

void Deregister(const std::type_info& type) { Count(type, -1); }

}  // namespace pelmar::InstanceTracker
