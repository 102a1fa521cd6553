/*
 * Signs a user in by looking the name up with the host and putting the result into the shared
 * LocalUser. Typed names and tapped buttons both end in Login, which lets one lookup run at a
 * time. The status text tells progress and failure, and the recent names are read again from their
 * persisted list whenever the page is enabled.
 */
#include "emulator/pages/login_view.h"

#include <algorithm>

#include "core/host/topic_message_exception.h"
#include "core/records/local_user.h"
#include "emulator/repositories/proxy_user_repository.h"
#include "emulator/shell/labeled_button.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {
namespace {

constexpr std::size_t kLongestTrace = 40;

std::string StatusFor(const TopicMessageException& refusal) {
  return refusal.Type() == TopicMessageExceptionType::NotFound ? "Username not found" : refusal.Description();
}

std::string StatusFor(const std::exception& error) {
  // Cuts the error's trace to its first 40 characters; a shorter one is kept whole.
  return std::string(error.what()) + " " + Describe(error).substr(0, kLongestTrace);
}

}  // namespace

void LoginView::SetDependencies(LocalUser& localUser, ProxyUserRepository& userRepository) {
  _localUser = &localUser;
  _userRepository = &userRepository;
}

void LoginView::OnEnabled() {
  _parts.PlayerNameInput.SetText("");
  _parts.StatusText.SetText("");
  PopulateRecentUsernames();
  PopulateTesterUsernames();
}

void LoginView::PopulateUsernames(const std::vector<std::string>& usernames, SceneObject& parent) {
  // The old buttons go first, or each enabling of the page would add the same names again.
  parent.DestroyChildren();
  for (const auto& username : usernames) {
    auto& button = _parts.UsernameCellTemplate(parent, username);
    button.SetLabel(username);
    // Only the view is bound here, so the button has to supply the name when it is tapped.
    button.OnTap = std::bind_front(&LoginView::Login, this);
  }
}

void LoginView::LoginFromInput() { Login(_parts.PlayerNameInput.Text()); }

void LoginView::Login(const std::string& username) {
  if (std::exchange(_isLoggingIn, true)) return;
  _parts.StatusText.SetText("Logging in...");
  _tasks.Start(LookUpAndSignIn(username));
}

// Holds its own copy of the name, since the caller's reference may not last until the lookup
// answers.
Task<> LoginView::LookUpAndSignIn(std::string username) {
  // Clears the flag when the coroutine's locals are destroyed, so a rethrown error releases it
  // just as a normal end does.
  const Subscription running([this] { _isLoggingIn = false; });
  try {
    auto lookup = _userRepository->Lookup(username);
    const auto user = co_await lookup;
    SignIn(user, username);
  } catch (const TopicMessageException& refusal) {
    _parts.StatusText.SetText(StatusFor(refusal));
  } catch (const std::exception& error) {
    _parts.StatusText.SetText(StatusFor(error));
    // A refusal is an ordinary answer and ends as status text, but other errors go on to the task
    // after they are shown.
    throw;
  }
}

void LoginView::SignIn(const Option<User>& user, const std::string& username) {
  _localUser->SetValue(user ? std::make_shared<const User>(*user) : nullptr);
  _parts.StatusText.SetText("");
  // The testers have a list of their own, so their names do not use up places among the recent
  // ones.
  if (std::ranges::count(TesterLogins, username) == 0) _pastLogins.Add(username);
}

}  // namespace pelmar
