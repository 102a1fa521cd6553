/*
 * Runs a match by its rules, from the deal through plays, draws and passes to the scoring of
 * rounds and the end of the game. A play goes from PlayOnBranchSide to EndTurnWithPlay, which
 * scores it and then changes the turn, ends the round or ends the game. EndRound starts the next
 * round itself unless somebody has won. A subclass may play inside NextTurn, PlayAgain or
 * OpponentPlayIfFirst, so one call can run through several turns, and the state must be complete
 * before those are called.
 */
#include "rules/game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/records/match_win_score.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/type_name.h"
#include "rules/bones/bone_set.h"
#include "rules/game_notification.h"
#include "rules/list_extensions.h"

namespace pelmar {
namespace {

using Type = NotificationType;

constexpr int kFive = 5;
constexpr int kHandSize = 7;
/// A hand with this many doubles is dealt again.
constexpr int kTooManyDoubles = 4;

bool HasTooManyDoubles(const GamePlayer& player) {
  return std::ranges::count_if(player.Bones, &Bone::IsDouble) >= kTooManyDoubles;
}

}  // namespace

Game::Game(const Match& match)
    : _variant(match.Variant), _winScore(MatchWinScore::Get(match.Type(), match.Variant, match.WinScoreLevel)) {
  Board::SetUsesSpinner(IsFives());
}

// Whole-number division does the rounding: 12 becomes 14 / 5 * 5 = 10, and 13 becomes 15 / 5 * 5 =
// 15.
int Game::RoundToNearestFive(int num) { return (num + kFive / 2) / kFive * kFive; }

int Game::PointsForCount(int count) { return count > 0 && count % kFive == 0 ? count : 0; }

void Game::NewGame() {
  _data.NewGame();
  NewRound();
}

void Game::NewRound() {
  _data.Board.Clear();
  Deal();
  _mustPlayHighestBoneThisTurn = OpensWithHighestBone();
  // Otherwise, in Fives, the turn stays with the player who went out.
  if (_mustPlayHighestBoneThisTurn) {
    // Compares the hands, so it has to follow the deal.
    _data.DetermineFirstPlayerByHighestBone();
  } else if (!IsFives()) {
    // The flag still tells who started the previous round, so the start alternates between the
    // players.
    _data.IsGoodGuysTurn = !_data.DidGoodGuyStartThisRound;
  }
  // Recorded before OpponentPlayIfFirst, in which the computer may play and change the turn.
  _data.DidGoodGuyStartThisRound = _data.IsGoodGuysTurn;
  PostStep(Type::HandDealt);
  OpponentPlayIfFirst();
}

void Game::Deal() {
  while (!TryDeal()) continue;
  _data.GoodGuy.Bones.Sort();
  _data.BadGuy.Bones.Sort();
}

bool Game::TryDeal() {
  auto bones = BoneSet::Values();
  ListExtensions::Shuffle(bones);
  // Needed on each try, because a rejected deal has already filled the hands and the boneyard.
  _data.ResetGame();

  const auto* next = bones.begin();
  for (int slot = 0; slot < Boneyard::kSlots; ++slot, ++next) {
    // The iterator moves on in Block too, so the bones it passes stay out of the round and
    // placeholders take their slots.
    _data.Boneyard.Add(_variant == MatchVariant::Block ? Bone::BoneyardSpace : *next);
  }
  for (int dealt = 0; dealt < kHandSize; ++dealt) {
    _data.GoodGuy.Bones.Add(*next++);
    _data.BadGuy.Bones.Add(*next++);
  }
  return !HasTooManyDoubles(_data.GoodGuy) && !HasTooManyDoubles(_data.BadGuy);
}

// Round 1 opens this way in all variants, and in Fives so does the round after a locked one.
bool Game::OpensWithHighestBone() const { return _data.Round == 1 || (IsFives() && _data.gameLocked); }

void Game::PlayOnBranchSide(Bone bone, BranchSide branchSide) {
  BoneList& hand = _data.CurrentPlayer().Bones;
  if (!hand.Contains(bone)) {
    throw InvalidOperationError(
        fmt::format("Player playing bone not in hand {0} {1}", bone.Key(), TypeName(typeid(*this))));
  }
  // A bone that the board refuses stays in the hand, and the turn does not end.
  if (!_data.Board.AddBoneToBranchSide(bone, branchSide)) return;
  hand.Remove(bone);
  // Posted before the turn ends, since EndTurnWithPlay may change whose turn it is or deal a new
  // round.
  PostStep(_data.IsGoodGuysTurn ? Type::GoodGuyPlayedBone : Type::BadGuyPlayedBone);
  EndTurnWithPlay(/*played=*/true);
}

void Game::EndTurnWithPlay(bool played) {
  _mustPlayHighestBoneThisTurn = false;
  // Cleared first, so that the test for a win below sees only points made by this play.
  _data.SetMostRecentScore(0);
  const GamePlayer& mover = _data.CurrentPlayer();
  if (!played) {
    PlayerPasses(mover);
    return ChangeTurn();
  }

  if (IsFives()) ScoreBoardCount();
  // Comes before the test for an empty hand: a score that wins the match ends it without the
  // points for going out.
  if (_data.MostRecentScore > 0 && HasWon(mover)) return GameWon();
  if (!mover.Bones.Any()) return PlayerWentOut();
  ChangeTurn();
}

void Game::ScoreBoardCount() {
  _data.Board.CalculateBoardCount();
  int points = PointsForCount(_data.Board.BoardCount);
  if (points == 0) return;
  Award(_data.CurrentPlayer(), points);
  PostStep(_data.IsGoodGuysTurn ? Type::GoodGuyScored : Type::BadGuyScored);
}

void Game::ChangeTurn() {
  // The heads must match the board just played on before PlayerCanPlay compares bones with them.
  _data.Board.CalculateHeads();
  // A waiting player who is stuck still gets the turn while there are bones to draw. With none
  // left, the mover plays again if he can, and otherwise the round is locked.
  if (PlayerCanPlay(_data.WaitingPlayer()) || _data.Boneyard.Count() > 0) {
    _data.IsGoodGuysTurn = !_data.IsGoodGuysTurn;
    _boneyardCheckTrigger = true;
    NextTurn();
  } else if (PlayerCanPlay(_data.CurrentPlayer())) {
    PlayerPasses(_data.WaitingPlayer());
    PlayAgain();
  } else {
    LockedUp();
  }
}

void Game::NextTurn() { PostStep(Type::NewTurn); }

void Game::PlayAgain() { PostStep(Type::PlayAgain); }

void Game::PlayerPasses(const GamePlayer& player) {
  // Compares addresses, so callers must pass the player held in _data and not a copy.
  PostStep(&player == &_data.GoodGuy ? Type::GoodGuyPassed : Type::BadGuyPassed);
}

bool Game::PlayerCanPlay(const GamePlayer& player) const {
  if (!player.Bones.Any()) Remote::Log(*this, "no bones", TypeName(typeid(*this)));
  return _data.Board.MatchBonesToHeads(player.Bones);
}

void Game::PlayerDrawBoneFromBoneyard(GamePlayer& player, Bone bone, bool flip) {
  // A bone that is no longer in the boneyard is ignored without a notification.
  if (!_data.Boneyard.Contains(bone)) return;
  player.Bones.Add(bone);
  _data.Boneyard.RemoveAtIndex(_data.Boneyard.IndexOf(bone));
  if (_data.IsGoodGuysTurn) {
    GoodGuyDrew(flip);
  } else {
    PostStep(Type::BadGuyDrewFromBoneyard);
  }
}

void Game::GoodGuyDrew(bool flip) {
  _data.GoodGuy.Bones.Sort();
  PostStep(flip ? Type::GoodGuyDrewFromBoneyard : Type::GoodGuyDrewFromBoneyardDontFlip);
  // While bones remain the player may go on drawing. Once the last is drawn, a player who still
  // cannot play passes at once.
  if (_data.Boneyard.Count() > 0) return ScrambleBoneyard();
  PostNotification(Type::BoneyardShouldHide);
  if (!PlayerCanPlay(_data.GoodGuy)) EndTurnWithPlay(/*played=*/false);
}

void Game::ScrambleBoneyard() {
  _data.Boneyard.Scramble();
  PostNotification(Type::BoneyardScrambled);
}

void Game::ShowBoneyardIfNecessary() {
  // The exchange comes first and clears the trigger in Block as well, so each change of turn
  // allows one check.
  if (!std::exchange(_boneyardCheckTrigger, false) || _variant == MatchVariant::Block) return;
  if (_data.Boneyard.Count() == 0 || !IsGoodGuyStuck()) return;
  ScrambleBoneyard();
  PostNotification(Type::BoneyardShouldShow);
}

void Game::CalculateAll() {
  _data.CalculateAll();
  _mustPlayHighestBoneThisTurn = OpensWithHighestBone();
}

void Game::GameDataUpdated() { PassIfNecessary(); }

void Game::PassIfNecessary() {
  // With the boneyard empty, a stuck player has no move to make, so the pass is made for him and
  // ChangeTurn decides who goes on.
  if (_data.Boneyard.Count() > 0 || !IsGoodGuyStuck()) return;
  PlayerPasses(_data.GoodGuy);
  Remote::Log(*this, "PassIfNecessary", TypeName(typeid(*this)));
  ChangeTurn();
}

bool Game::IsGoodGuyStuck() const {
  // An empty board takes any bone, so it is ruled out before the hand is matched against the
  // heads.
  return !_data.IsOver && _data.IsGoodGuysTurn && !_data.Board.IsEmpty() && !PlayerCanPlay(_data.GoodGuy);
}

void Game::PlayerWentOut() {
  // A loser left with 23 pips gives the winner 25 points in Fives and 23 otherwise.
  Award(_data.CurrentPlayer(), PointsForPips(PipsOf(_data.WaitingPlayer().Bones)));
  PostStep(_data.IsGoodGuysTurn ? Type::GoodGuyWonRound : Type::BadGuyWonRound);
  // Set before EndRound, because the next round reads it to decide who opens.
  _data.gameLocked = false;
  EndRound();
}

void Game::LockedUp() {
  // With 20 pips against the good guy's 12 the lead is 8, which gives him 8 points, or 10 in
  // Fives. Equal hands count as his and award 0.
  int lead = PipsOf(_data.BadGuy.Bones) - PipsOf(_data.GoodGuy.Bones);
  bool goodGuyScores = lead >= 0;
  Award(goodGuyScores ? _data.GoodGuy : _data.BadGuy, PointsForPips(std::abs(lead)));
  PostStep(goodGuyScores ? Type::LockedAndGoodGuyScored : Type::LockedAndBadGuyScored);
  _data.gameLocked = true;
  EndRound();
}

void Game::EndRound() {
  _data.ResetGame();
  // Raised before NewRound, which treats round 1 differently.
  ++_data.Round;
  if (HasWon(_data.GoodGuy) || HasWon(_data.BadGuy)) return GameWon();
  NewRound();
}

void Game::GameWon() {
  _data.IsOver = true;
  PostStep(Type::GameOver);
}

int Game::PointsForPips(int pips) const { return IsFives() ? RoundToNearestFive(pips) : pips; }

void Game::Award(GamePlayer& player, int points) {
  player.Score += points;
  _data.SetMostRecentScore(points);
}

void Game::PostStep(NotificationType type) {
  // The step goes up before the notification is posted, so the data sent with it carries the new
  // number.
  _data.IncrementStep();
  PostNotification(type);
}

void Game::PostNotification(NotificationType type) const { PostWithGameData(type, _data); }

}  // namespace pelmar
