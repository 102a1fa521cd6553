#pragma once

#include <string>

#include "core/records/match.h"
#include "platform/runtime/task.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

class IAvatarService;
class LocalUser;
class MatchBloc;

/// The match on screen as the scene's views read it, with its players' names and pictures.
class CurrentMatch {
 public:
  CurrentMatch(LocalUser& localUser, MatchBloc& matchBloc, IAvatarService& avatarService)
      : _localUser(localUser), _matchBloc(matchBloc), _avatarService(avatarService) {}

  Option<MatchPtr> Match() const;

  std::string PlayerName() const;
  /// Both are empty while no match is held.
  std::string OpponentName() const;
  std::string OpponentUuid() const;

  Task<Sprite> FetchPlayerAvatar() const;
  Task<Sprite> FetchOpponentAvatar() const;

 private:
  LocalUser& _localUser;
  MatchBloc& _matchBloc;
  IAvatarService& _avatarService;
};

}  // namespace pelmar
