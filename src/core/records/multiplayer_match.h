#pragma once

#include <memory>
#include <string>

#include "core/records/match.h"
#include "core/records/player.h"

namespace pelmar {

/// What a multiplayer match adds to the fields of every match.
struct MultiplayerMatchFields {
  enum class WhoseTurn { Nobody, LocalPlayer, Opponent };

  MultiplayerMatchStatus Status = MultiplayerMatchStatus::Matching;
  /// The local player has muted the opponent.
  bool IsMuted = false;
  Player LocalPlayer;
  /// Nothing while the match waits for an opponent.
  Option<Player> OpponentPlayer;
  WhoseTurn Turn = WhoseTurn::Nobody;
};

/// A match against another user, casual or blitz.
class MultiplayerMatch : public Match, public MultiplayerMatchFields {
 public:
  /// What is left out stays as it is.
  struct Changes {
    Option<int> LocalPlayerScore;
    Option<int> OpponentPlayerScore;
    Option<PlayerInMatchStatus> LocalPlayerStatus;
    Option<PlayerInMatchStatus> OpponentPlayerStatus;
    Option<MultiplayerMatchStatus> Status;
    Option<int> Step;
  };

  /// These three log an error when it is nobody's turn.
  Option<Player> ActivePlayer() const;
  Option<Player> InactivePlayer() const;
  bool IsLocalPlayersTurn() const;

  std::string ToString() const override;

 protected:
  MultiplayerMatch(MatchFields fields, MultiplayerMatchFields multiplayer);

  void CopyTo(MultiplayerMatch& copy, const Changes& changes) const;

 private:
  bool CheckSomebodyIsToMove() const;
};

using MultiplayerMatchPtr = std::shared_ptr<const MultiplayerMatch>;

}  // namespace pelmar
