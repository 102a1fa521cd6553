#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/user.h"
#include "core/storage/persisted_list.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class Label;
class LabeledButton;
class LocalUser;
class ProxyUserRepository;
class TextInput;

/// The page on which a user signs in: by typing a name, or by tapping a recent one or a tester's.
class LoginView : public Component {
 public:
  struct Parts {
    TextInput& PlayerNameInput;
    Label& StatusText;
    SceneObject& RecentUsernamesParent;
    SceneObject& TesterUsernamesParent;
    /// Makes a name's button under that parent.
    std::function<LabeledButton&(SceneObject&, const std::string& username)> UsernameCellTemplate;
  };

  explicit LoginView(Parts parts) : _parts(std::move(parts)) {}

  const std::vector<std::string> TesterLogins{"Ada", "Bruno", "Cleo", "Dev", "Elif", "Finn"};

  void SetDependencies(LocalUser& localUser, ProxyUserRepository& userRepository);

  void LoginFromInput();
  /// Does nothing while a login is running.
  void Login(const std::string& username);

 private:
  static constexpr int kMostPastLogins = 5;

  void OnEnabled() override;
  void PopulateRecentUsernames() { PopulateUsernames(_pastLogins.Get(), _parts.RecentUsernamesParent); }
  void PopulateTesterUsernames() { PopulateUsernames(TesterLogins, _parts.TesterUsernamesParent); }
  void PopulateUsernames(const std::vector<std::string>& usernames, SceneObject& parent);

  Task<> LookUpAndSignIn(std::string username);
  void SignIn(const Option<User>& user, const std::string& username);

  Parts _parts;
  LocalUser* _localUser = nullptr;
  ProxyUserRepository* _userRepository = nullptr;
  bool _isLoggingIn = false;
  PersistedStringList _pastLogins{"ProxyLoginView.PastLogins", kMostPastLogins};
};

}  // namespace pelmar
