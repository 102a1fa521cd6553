#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "harness/driver.h"
#include "monkey/antic.h"
#include "player/driver_client.h"
#include "rules/state/game_data.h"
#include "support/temporary_folder.h"

namespace pelmar {

/// One edition in this process, on an empty data folder, with whatever it needs around it to be played.
class Habitat {
 public:
  static std::unique_ptr<Habitat> Make(const std::string& edition, std::uint64_t seed);
  virtual ~Habitat() = default;

  DriverClient& Client() { return _client; }
  Shell& GetShell() { return _driver.GetShell(); }
  const std::filesystem::path& Folder() const { return _folder.Path(); }

  /// What can befall this edition and no other.
  virtual Antics OwnAntics() { return {}; }
  /// Ends whatever of those lasts.
  virtual void Calm() {}

  /// Takes one sensible step through the menus to a table. False, having done nothing, at a table.
  virtual bool LeadToTable(const Screen& screen) = 0;
  /// The game at the table as it was last saved or published; nothing before the deal.
  virtual Option<GameData> PublishedState() = 0;
  virtual bool IsMatchOver() = 0;

  /// Taps the first of the controls that the screen offers, if any.
  bool TapFirst(const Screen& screen, std::initializer_list<std::string> controls);

 protected:
  Habitat(const std::string& edition, std::uint64_t seed);

  Random _random;

 private:
  TemporaryFolder _folder;
  Driver _driver;
  DriverClient _client{_driver};
};

}  // namespace pelmar
