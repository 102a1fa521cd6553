#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/option.h"
#include "rules/board/board.h"
#include "rules/bones/bone_list.h"
#include "rules/bones/boneyard.h"

namespace pelmar {

/// The uuid that a state of a game against the computer may carry in place of its match's own.
inline constexpr std::string_view kAIMatchUuid = "AIMatch";

/// One side of a game.
struct GamePlayer {
  BoneList Bones;
  int Score = 0;

  bool operator==(const GamePlayer&) const = default;
};

/// The whole state of a game at one step, as the local player (`GoodGuy`) sees it against the opponent (`BadGuy`).
struct GameData {
  GamePlayer GoodGuy;
  GamePlayer BadGuy;
  bool DidGoodGuyStartThisRound = false;
  bool IsGoodGuysTurn = false;
  bool IsOver = false;
  pelmar::Board Board;
  pelmar::Boneyard Boneyard;
  /// Counted from 1.
  int Round = 0;
  /// The points of the latest scoring step; 0 after a play that scores nothing.
  int MostRecentScore = 0;
  /// Rises with every step of the game, and orders its events.
  int Step = 0;
  /// Set while this device plays the remote opponent's forced first bone.
  bool IsAutoPlaying = false;
  /// The last round ended with nobody able to play.
  bool gameLocked = false;
  std::string matchUUID;

  GameData() = default;
  /// Reads what `GameDataHelper::Serialize` wrote. Fails with a format error on text that is no game state.
  GameData(std::string_view serializedString, std::string uuid);

  /// Appends the bones of a coded list such as "64,XX,10". Unknown codes are skipped with a warning.
  static void AddBonesToListFromString(BoneList& list, std::string_view bonesString);

  GamePlayer& CurrentPlayer() { return IsGoodGuysTurn ? GoodGuy : BadGuy; }
  const GamePlayer& CurrentPlayer() const { return IsGoodGuysTurn ? GoodGuy : BadGuy; }
  GamePlayer& WaitingPlayer() { return IsGoodGuysTurn ? BadGuy : GoodGuy; }
  const GamePlayer& WaitingPlayer() const { return IsGoodGuysTurn ? BadGuy : GoodGuy; }

  void NewGame();
  /// Takes every bone off the table, out of the hands and out of the boneyard.
  void ResetGame();
  void DetermineFirstPlayerByHighestBone();

  /// The highest double, or else the heaviest bone; the empty-spinner marker for an empty hand.
  static Bone HighestBoneForPlayer(const GamePlayer& player);
  static Option<Bone> HighestDoubleForPlayer(const GamePlayer& player);
  static Option<Bone> HighestNonDoubleForPlayer(const GamePlayer& player);

  /// Takes over the other's position but keeps `matchUUID` and `IsAutoPlaying`. Follow it with `CalculateAll`.
  void FormatWithGameData(const GameData& otherGameData);
  /// Works out the heads and the board count, which copies and stored states lack.
  void CalculateAll();

  /// The bones that are nowhere in play: in Block, those set aside at the deal.
  BoneList GetUnusedBones() const;

  void SetMostRecentScore(int mostRecentScore) { MostRecentScore = mostRecentScore; }
  void IncrementStep() { ++Step; }

  std::string ToString() const;
};

}  // namespace pelmar
