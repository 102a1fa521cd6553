#pragma once

namespace pelmar {

/// Everything in a game that is heard and felt. The gaps leave room in each group.
enum class AudioHapticKey {
  None = 0,

  BoneToBoard = 1,
  BoneToHand = 2,
  BoneUp = 3,
  BoneLift = 4,

  HandDealt = 6,
  Locked = 7,
  Pass = 8,
  RoundWon = 9,
  Score5 = 10,
  Score10 = 11,
  Score15 = 12,
  Score20 = 13,
  Score25 = 14,
  Score30 = 15,
  Score35 = 16,
  ScoreOpponent = 17,
  Wash = 18,
  BoneToBoardOpponent = 19,
  BoneToHandOpponent = 20,

  CountdownLow = 40,
  CountdownHigh = 41,
  Chime1 = 42,
  Chime2 = 43,
  Chime3 = 44,
  LossFanfare = 45,
  SlowMo = 46,
  SwishHigh = 47,
  SwishLow = 48,
  Thud = 49,
  VictoryFanfare = 50,
  YourTurn = 51,
  Shimmer = 52,

  EmotesDisabled = 80,
  EmotePickerOpen = 81,
  EmotePickerClose = 82,
  EmoteRateLimit = 83,
  EmoteReceive = 84,
  EmoteSend = 85,
  EmotesEnabled = 86,

  ChatBadge = 100,
};

}  // namespace pelmar
