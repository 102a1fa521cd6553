#pragma once

#include <string>
#include <vector>

#include "match/forms/topic_message_ai_match.h"
#include "match/forms/topic_message_multiplayer_match.h"
#include "match/i_match_turn.h"

/// Between the forms in which matches travel and the records that the game works on.
namespace pelmar::MatchConversion {

/// Fails for a form without the local user among its players, or with a turn that cannot be read.
MatchTurnPtr ToMatchTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid);

AIMatchPtr GetMatch(const TopicMessageAIMatch& form);
MultiplayerMatchPtr GetMatch(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid);

Option<Player> GetLocalPlayer(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid);
Option<Player> GetOpponentPlayer(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid);
/// An active player who is neither of the two is logged, and reads as nobody.
MultiplayerMatch::WhoseTurn GetWhoseTurn(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid);

/// The turn as the local user sees it, whoever wrote it. Nothing when there are no events.
Option<GameTurn> GetGameTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid);
Option<GameTurn> ToGameTurn(const Option<MatchData>& matchData, const std::string& localUserUuid);
GameEvent ToGameEvent(const MatchDataEvent& matchDataEvent);

MatchDataEvent ToMatchDataEvent(const GameEvent& gameEvent);
Option<MatchData> ToMatchData(const Option<GameTurn>& gameTurn, const std::string& localUserUuid);

TopicMessageAIMatch ToTopicMessageMatch(const AIMatch& match, Option<MatchData> matchData,
                                        const std::string& localUserUuid);
TopicMessageMultiplayerMatch ToTopicMessageMatch(const MultiplayerMatch& match, Option<MatchData> matchData);
TopicMessageAIMatch ToTopicMessageMatch(const AIMatchTurn& matchTurn, const std::string& localUserUuid);
TopicMessageMultiplayerMatch ToTopicMessageMatch(const MultiplayerMatchTurn& matchTurn,
                                                 const std::string& localUserUuid);

/// Empty when nobody is to move.
std::string GetActivePlayerUuid(const MultiplayerMatch& match);
/// The local player first.
std::vector<Player> GetPlayersDict(const MultiplayerMatch& match);

}  // namespace pelmar::MatchConversion
