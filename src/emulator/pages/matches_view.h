#pragma once

#include "emulator/repositories/proxy_player_matches.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class LocalUser;
class MatchList;
class ProxyMatchRepository;

/// The page that lists the signed-in user's matches. While it shows, it follows what the host pushes.
class MatchesView : public Component {
 public:
  struct Parts {
    MatchList& YourTurnMatches;
    MatchList& TheirTurnMatches;
    MatchList& PastMatches;
    /// Shows only while there are past matches.
    SceneObject& HideButton;
  };

  explicit MatchesView(const Parts& parts) : _parts(parts) {}

  void SetDependencies(ProxyMatchRepository& matchRepository, LocalUser& localUser);

  /// When the fetch fails, the last list fetched is shown again.
  void FetchMatches() { _fetch = FetchAndLayOut(); }
  /// Asks the host, and leaves the page as it is.
  void HideCompletedMatches();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Task<> FetchAndLayOut();
  void LayoutMatches(const ProxyPlayerMatches& matches);
  void NumberRows();

  Parts _parts;
  ProxyMatchRepository* _matchRepository = nullptr;
  LocalUser* _localUser = nullptr;
  Option<ProxyPlayerMatches> _matchesOpt;
  Subscription _pushes;
  Task<> _fetch;
};

}  // namespace pelmar
