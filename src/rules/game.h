#pragma once

#include "core/notifications/notification.h"
#include "core/records/match.h"
#include "rules/state/game_data.h"

namespace pelmar {

/// The rules of one game of Fives, Draw or Block. Every step posts a notification with a copy of the state; the order
/// of those and their step numbers are what two devices agree on.
class Game {
 public:
  explicit Game(const Match& match);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  virtual ~Game() = default;

  /// 12 gives 10 and 13 gives 15.
  static int RoundToNearestFive(int num);
  /// What a board count scores in Fives: itself when it is a positive multiple of five, else nothing.
  static int PointsForCount(int count);

  MatchVariant Variant() const { return _variant; }
  bool IsFives() const { return _variant == MatchVariant::Fives; }

  /// The live state.
  pelmar::GameData& GameData() { return _data; }
  const pelmar::GameData& GameData() const { return _data; }

  /// Whether the player who opens the round has to do so with his highest bone.
  bool MustPlayHighestBoneThisTurn() const { return _mustPlayHighestBoneThisTurn; }

  /// One pending check for `ShowBoneyardIfNecessary`.
  bool BoneyardCheckTrigger() const { return _boneyardCheckTrigger; }
  void SetBoneyardCheckTrigger(bool isPending) { _boneyardCheckTrigger = isPending; }

  void NewGame();

  /// The player to move plays a bone of his hand. The caller has checked that it matches the side's head.
  void PlayOnBranchSide(Bone bone, BranchSide branchSide);
  /// The player to move draws this bone, if it is in the boneyard. `flip` lets the scene turn it face up at once.
  void PlayerDrawBoneFromBoneyard(GamePlayer& player, Bone bone, bool flip);
  /// False on an empty board, which has no heads.
  bool PlayerCanPlay(const GamePlayer& player) const;

  /// Works out everything that a stored state lacks, once it has been taken into the live state.
  void CalculateAll();
  /// Makes the moves that a freshly loaded state leaves no choice about.
  virtual void GameDataUpdated();

  /// Opens the boneyard when a check is pending and the local player has to draw.
  void ShowBoneyardIfNecessary();

 protected:
  /// Runs after each deal.
  virtual void OpponentPlayIfFirst() {}
  virtual void PlayAgain();
  virtual void NextTurn();

  void EndTurnWithPlay(bool played);

 private:
  void NewRound();
  void Deal();
  bool TryDeal();
  bool OpensWithHighestBone() const;

  void ScoreBoardCount();
  void ChangeTurn();
  void PlayerPasses(const GamePlayer& player);
  void PassIfNecessary();
  bool IsGoodGuyStuck() const;
  void GoodGuyDrew(bool flip);
  void ScrambleBoneyard();

  void PlayerWentOut();
  void LockedUp();
  void EndRound();
  void GameWon();
  int PointsForPips(int pips) const;
  void Award(GamePlayer& player, int points);
  bool HasWon(const GamePlayer& player) const { return player.Score >= _winScore; }

  void PostStep(NotificationType type);
  void PostNotification(NotificationType type) const;

  MatchVariant _variant;
  int _winScore;
  bool _mustPlayHighestBoneThisTurn = false;
  bool _boneyardCheckTrigger = false;
  pelmar::GameData _data;
};

}  // namespace pelmar
