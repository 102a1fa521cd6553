#pragma once

#include <string>

#include "emulator/host/stored_match.h"

/// What the stand-in host lets happen to a match. It keeps the order of turns and the clock, and knows nothing of
/// bones. What it refuses raises a TopicMessageException and changes nothing.
namespace pelmar::Referee {

/// The length of a blitz turn, and of the wait for a blitz opponent.
inline constexpr std::chrono::seconds kBlitzTurn = 60s;

enum class Write { OpenTurn, WholeTurn, LastTurn };

/// The first move is the challenged player's, who thereby accepts; with nobody challenged it is the creator's.
StoredMatch NewMatch(std::string uuid, int mask, Player creator, Option<Player> challenged);

/// Does nothing unless the player has a challenge to accept.
void Accept(StoredMatch& match, const std::string& playerUuid);
void Join(StoredMatch& match, Player newcomer);

/// Takes the step, the scores and the turn from a player's copy; all else stays the host's.
void Merge(StoredMatch& match, const std::string& playerUuid, Write write, const TopicMessageMultiplayerMatch& copy);
void ResetClock(StoredMatch& match, const std::string& playerUuid);

/// Both leave a match that is over as it is.
void Resign(StoredMatch& match, const std::string& playerUuid);
void Expire(StoredMatch& match);
/// A result of the host's own, before the game is over: ended, declined, closed or cancelled, with the winner at won
/// and the other at lost.
void Close(StoredMatch& match, MultiplayerMatchStatus how, const std::string& winnerUuid);

/// Makes "updated" later than it was, whatever the clock says: a module drops a copy that is not newer.
void MarkUpdated(StoredMatch& match);

}  // namespace pelmar::Referee
