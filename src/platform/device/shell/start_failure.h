#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/option.h"

namespace pelmar {

/// Why a program could not start, in the player's words: what is wrong, and what to do about it.
struct StartFailure {
  /// `folder` is the data folder, once it is known.
  static StartFailure Of(std::string_view program, const Option<std::filesystem::path>& folder,
                         const std::exception& error);

  std::string Title;
  std::string Message;
};

}  // namespace pelmar
