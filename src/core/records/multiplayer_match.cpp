/*
 * Answers whose turn it is, prints the match and applies changes to a copy. The turn queries share
 * one check, which reports an error when nobody is to move. CopyTo expects a copy that already
 * holds all the fields of this match.
 */
#include "core/records/multiplayer_match.h"

#include <fmt/format.h>

#include "core/logs/remote.h"

namespace pelmar {
namespace {

// The access mask has to come along: an opponent without one counts as deleted.
Player Changed(const Player& player, const Option<int>& score, const Option<PlayerInMatchStatus>& status) {
  // CopyWith leaves the mask at its default, so it is set again afterwards.
  Player copy = player.CopyWith(score, status);
  copy.AccessMask = player.AccessMask;
  return copy;
}

}  // namespace

MultiplayerMatch::MultiplayerMatch(MatchFields fields, MultiplayerMatchFields multiplayer)
    : Match(std::move(fields)), MultiplayerMatchFields(std::move(multiplayer)) {}

Option<Player> MultiplayerMatch::ActivePlayer() const {
  if (!CheckSomebodyIsToMove()) return {};
  // Still empty, with no error logged, when it is the opponent's turn but the match has no
  // opponent yet.
  return Turn == WhoseTurn::Opponent ? OpponentPlayer : LocalPlayer;
}

Option<Player> MultiplayerMatch::InactivePlayer() const {
  if (!CheckSomebodyIsToMove()) return {};
  return Turn == WhoseTurn::Opponent ? LocalPlayer : OpponentPlayer;
}

bool MultiplayerMatch::IsLocalPlayersTurn() const { return CheckSomebodyIsToMove() && Turn == WhoseTurn::LocalPlayer; }

std::string MultiplayerMatch::ToString() const {
  return fmt::format("{0} {1} Player:{2} Opponent:{3}", Match::ToString(), pelmar::ToString(Status),
                     LocalPlayer.ToString(), OpponentPlayer.ToString());
}

// Fields outside Changes, such as Turn and IsMuted, are not touched and keep what the copy already
// holds.
void MultiplayerMatch::CopyTo(MultiplayerMatch& copy, const Changes& changes) const {
  copy.LocalPlayer = Changed(LocalPlayer, changes.LocalPlayerScore, changes.LocalPlayerStatus);
  // Without an opponent there is nothing to map: the copy has none either, and an opponent score
  // or status in the changes is dropped.
  copy.OpponentPlayer = OpponentPlayer.Map([&](const Player& opponent) {
    return Changed(opponent, changes.OpponentPlayerScore, changes.OpponentPlayerStatus);
  });
  copy.Status = changes.Status.GetOrElse(Status);
  copy.Step = changes.Step.GetOrElse(Step);
}

bool MultiplayerMatch::CheckSomebodyIsToMove() const {
  if (Turn == WhoseTurn::Nobody) Remote::Log(*this, "WhoseTurn is Nobody", Uuid);
  return Turn != WhoseTurn::Nobody;
}

}  // namespace pelmar
