/*
 * Turns the exception that ended a start into a title and a message for the player. The
 * exception's own text stands unless it is an IoError and the folder is known; then the message
 * names the folder and follows the kind of disk trouble.
 */
#include "platform/device/shell/start_failure.h"

#include <fmt/format.h>

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

constexpr std::string_view kElsewhere = "choose another folder with --data-dir";

std::string AboutTheFolder(std::string_view program, const std::string& folder, const IoError& error) {
  switch (error.Trouble()) {
    case DiskTrouble::Full:
      return fmt::format(
          "{} keeps its games and settings in\n{}\nand the disk there is full.\n\n"
          "Free some space on it, or {}.",
          program, folder, kElsewhere);
    case DiskTrouble::ReadOnly:
      return fmt::format(
          "{} keeps its games and settings in\n{}\nbut may not write there.\n\n"
          "Let it write there, or {}.",
          program, folder, kElsewhere);
    case DiskTrouble::InUse:
      return fmt::format("{} is already open on\n{}\n\nGo on playing in the window that is open, or {}.", program,
                         folder, kElsewhere);
    case DiskTrouble::Other:
      // Goes on to the message below, which quotes the error because the kind alone explains
      // nothing.
      break;
  }
  return fmt::format("{} cannot keep its games and settings in\n{}\n({})\n\nCheck the folder, or {}.", program, folder,
                     error.what(), kElsewhere);
}

}  // namespace

StartFailure StartFailure::Of(std::string_view program, const Option<std::filesystem::path>& folder,
                              const std::exception& error) {
  StartFailure failure{.Title = fmt::format("{} cannot start", program), .Message = error.what()};
  // Cast as a pointer, so that another type of error gives null and not std::bad_cast.
  const auto* refusal = dynamic_cast<const IoError*>(&error);
  if (!refusal || !folder) return failure;
  if (folder->empty()) {
    failure.Message =
        "The folder named with --data-dir has an empty name.\n\n"
        "Name a folder, or leave --data-dir out for the usual one.";
  } else {
    // Takes any failure of `absolute`, which would otherwise throw and hide the first error. A
    // folder given as `games` in /srv is shown as /srv/games.
    std::error_code unchanged;
    failure.Message = AboutTheFolder(program, std::filesystem::absolute(*folder, unchanged).string(), *refusal);
  }
  return failure;
}

}  // namespace pelmar
