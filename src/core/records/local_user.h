#pragma once

#include <memory>
#include <string>

#include "core/reactive_option.h"
#include "core/records/user.h"

namespace pelmar {

/// Compared by identity, so that a new record of the same account still counts as a change.
using UserPtr = std::shared_ptr<const User>;

/// The signed-in user, who is nobody until the host or the emulator says otherwise.
class LocalUser : public ReactiveOption<UserPtr> {
 public:
  LocalUser() = default;
  explicit LocalUser(User user) { SignIn(std::move(user)); }

  void SignIn(User user) { SetValue(std::make_shared<const User>(std::move(user))); }

  /// Empty while nobody is signed in.
  std::string Uuid() const { return HasValue() ? Value().ValueUnsafe()->Uuid : ""; }
  std::string Username() const { return HasValue() ? Value().ValueUnsafe()->Username : "You"; }
};

}  // namespace pelmar
