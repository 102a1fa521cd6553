#pragma once

#include <string>

#include "platform/runtime/ambient.h"
#include "platform/runtime/event.h"

namespace pelmar {

/// Opens web and mail links in the player's own programs.
class Links : public Ambient<Links> {
 public:
  static constexpr const char* kDesktopOpener = "xdg-open";

  /// `opener` is started with the link as its one argument, and no shell. Without one no link leaves the game.
  explicit Links(std::string opener = {}) : _opener(std::move(opener)) {}

  /// Does not wait. Any other kind of link, or a failure, is reported on the console.
  void Open(const std::string& url);

  Event<const std::string&> OnOpened;

 private:
  std::string _opener;
};

}  // namespace pelmar
