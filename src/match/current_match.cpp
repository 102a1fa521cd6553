/*
 * Answers each query afresh from the match bloc, the local user or the avatar service and keeps no
 * copy, so two calls can give different answers if the match changes in between.
 */
#include "match/current_match.h"

#include "core/records/local_user.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"

namespace pelmar {

Option<MatchPtr> CurrentMatch::Match() const { return _matchBloc.CurrentMatch(); }

std::string CurrentMatch::PlayerName() const { return _localUser.Username(); }

std::string CurrentMatch::OpponentName() const { return MatchExtensions::GetOpponentName(Match()); }

std::string CurrentMatch::OpponentUuid() const { return MatchExtensions::GetOpponentUuid(Match()); }

Task<Sprite> CurrentMatch::FetchPlayerAvatar() const { return MatchExtensions::FetchPlayerAvatar(_avatarService); }

Task<Sprite> CurrentMatch::FetchOpponentAvatar() const {
  return MatchExtensions::FetchOpponentAvatar(Match(), _avatarService);
}

}  // namespace pelmar
