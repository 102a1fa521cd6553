/*
 * Plays single moves from coded positions and checks what the game makes of them: the posted
 * notifications, the scores and the state left behind. Posts records the notifications in order,
 * and its story gives each one's name with the step it was posted at. Each recorded post also
 * keeps the game data of that moment, which can differ from the live data once the game has moved
 * on. Both players are people here, so what follows a move comes from the rules alone.
 */
#include "rules/table.h"

namespace pelmar {
namespace {

using enum BranchSide;
using enum MatchVariant;

class GameTest : public testing::Test {
 protected:
  Game& Position(MatchVariant variant, const std::string& coded) {
    _game = AgainstPlayer(variant);
    // The good guy is to move in round two unless the position says otherwise, since a later field
    // overrides an earlier one.
    Load(*_game, "r:2;t:1;" + coded);
    // Drops what loading posted, so that a story starts with the move under test.
    _posts.All.clear();
    return *_game;
  }

  VirtualTime _time;
  Posts _posts;
  std::unique_ptr<Game> _game;
};

TEST_F(GameTest, APlayLeadsToTheStepsOfTheRules) {
  struct Case {
    MatchVariant Variant;
    const char* Position;
    const char* Bone;
    BranchSide Side;
    const char* Story;
    int GoodGuyScore = 0;
    int BadGuyScore = 0;
  };
  // In Fives the pips won go to the nearest five: 13 becomes 15 and 12 becomes 10, while Draw
  // counts 13 as it is. A lock pays the difference between the hands: 55 and 64 against 66 is 20 -
  // 12 = 8, or 10 in Fives. Equal hands, 33 against 42, pay nothing.
  const Case cases[] = {
      {Fives, "o:63,10;a:61", "63", Spinner, "GoodGuyPlayedBone:1 NewTurn:2"},
      {Fives, "o:64,10;a:61", "64", Spinner, "GoodGuyPlayedBone:1 GoodGuyScored:2 NewTurn:3", 10},
      {Draw, "o:64,10;a:61", "64", Spinner, "GoodGuyPlayedBone:1 NewTurn:2"},
      // The opponent cannot play: he draws if he can, and is passed over if not.
      {Draw, "o:64,41;a:10;y:22", "64", Spinner, "GoodGuyPlayedBone:1 NewTurn:2"},
      {Draw, "o:64,41;a:10;y:XX", "64", Spinner, "GoodGuyPlayedBone:1 BadGuyPassed:2 PlayAgain:3"},
      // Going out.
      {Fives, "o:63;a:66,10", "63", Spinner, "GoodGuyPlayedBone:1 GoodGuyWonRound:2 HandDealt:3", 15},
      {Fives, "o:63;a:66", "63", Spinner, "GoodGuyPlayedBone:1 GoodGuyWonRound:2 HandDealt:3", 10},
      {Draw, "o:63;a:66,10", "63", Spinner, "GoodGuyPlayedBone:1 GoodGuyWonRound:2 HandDealt:3", 13},
      {Draw, "u:1;o:63;a:10", "63", Spinner, "GoodGuyPlayedBone:1 GoodGuyWonRound:2 HandDealt:3 NewTurn:4", 1},
      // Locked rounds.
      {Draw, "o:00,66;a:55,64", "00", Spinner, "GoodGuyPlayedBone:1 LockedAndGoodGuyScored:2 HandDealt:3", 8},
      {Block, "o:00,66;a:21", "00", Spinner, "GoodGuyPlayedBone:1 LockedAndBadGuyScored:2 HandDealt:3", 0, 9},
      {Block, "o:00,33;a:42", "00", Spinner, "GoodGuyPlayedBone:1 LockedAndGoodGuyScored:2 HandDealt:3"},
      // The end of the game.
      {Fives, "g:140;o:00,66;a:55,64", "00", Spinner, "GoodGuyPlayedBone:1 LockedAndGoodGuyScored:2 GameOver:3", 150},
      {Fives, "g:145;p:55;o:50;a:66", "50", East, "GoodGuyPlayedBone:1 GoodGuyScored:2 GameOver:3", 155},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Position);
    Game& game = Position(c.Variant, c.Position);
    game.PlayOnBranchSide(Bone(c.Bone), c.Side);
    EXPECT_EQ(_posts.Story(), c.Story);
    EXPECT_EQ(game.GameData().GoodGuy.Score, c.GoodGuyScore);
    EXPECT_EQ(game.GameData().BadGuy.Score, c.BadGuyScore);
  }
}

TEST_F(GameTest, AGameThatEndsWithARoundShowsAClearedTable) {
  // Going out wins the 12 pips of 66, and 95 + 12 = 107 ends the game. The last post already has
  // both hands and the board emptied.
  Position(Block, "g:95;o:63;a:66").PlayOnBranchSide(Bone("63"), Spinner);
  EXPECT_EQ(GameDataHelper::Serialize(_posts.All.back().Data),
            "r:3;t:1;u:0;l:0;v:1;g:107;b:0;m:12;z:3;p:;o:;a:;n:;s:;e:;w:;y:");
}

TEST_F(GameTest, InFivesWhoWentOutOpensFreelyButALockBringsBackTheHighestBone) {
  Game& wentOut = Position(Fives, "l:1;u:1;o:63;a:66");
  wentOut.PlayOnBranchSide(Bone("63"), Spinner);
  EXPECT_TRUE(wentOut.GameData().IsGoodGuysTurn);
  EXPECT_FALSE(wentOut.MustPlayHighestBoneThisTurn());

  // This replaces the first game, so wentOut must not be used from here on.
  Game& locked = Position(Fives, "o:00,66;a:21");
  locked.PlayOnBranchSide(Bone("00"), Spinner);
  // The post about the lock still carries the state without the flag; the live data has it once
  // the next hand is dealt.
  EXPECT_FALSE(_posts.All[1].Data.gameLocked);
  EXPECT_TRUE(locked.GameData().gameLocked);
  EXPECT_TRUE(locked.MustPlayHighestBoneThisTurn());
}

TEST_F(GameTest, TheHighestBoneRuleOfRoundOneDoesNotReachLaterRounds) {
  Game& game = Position(Draw, "r:1");
  EXPECT_TRUE(game.MustPlayHighestBoneThisTurn());
  // The flag of a locked round brings the rule back in Fives, but not in Draw.
  Load(game, "r:2;l:1");
  EXPECT_FALSE(game.MustPlayHighestBoneThisTurn());

  // Nobody can play on 00, so the round locks at once and the game moves on to round two, where
  // the rule no longer holds.
  Load(game, "r:1;t:1;p:00;o:66;a:21");
  game.GameDataUpdated();
  EXPECT_EQ(_posts.Story(), "GoodGuyPassed:1 LockedAndBadGuyScored:2 HandDealt:3");
  EXPECT_FALSE(game.MustPlayHighestBoneThisTurn());
}

TEST_F(GameTest, DrawingEndsWithABoneThatFitsOrAPass) {
  Game& game = Position(Draw, "p:66;o:10;a:61;y:20,XX,30");
  game.SetBoneyardCheckTrigger(true);
  game.ShowBoneyardIfNecessary();
  // Asked twice on purpose: the boneyard is scrambled and shown once.
  game.ShowBoneyardIfNecessary();
  GamePlayer& player = game.GameData().GoodGuy;
  // Neither a bone that is not in the boneyard nor a space can be drawn, and neither leaves a
  // post.
  for (Bone notThere : {Bone("55"), Bone::BoneyardSpace}) game.PlayerDrawBoneFromBoneyard(player, notThere, true);
  game.PlayerDrawBoneFromBoneyard(player, Bone("20"), true);
  // The last bone does not fit 66 either, and only a space is left, so the boneyard hides and the
  // turn passes.
  game.PlayerDrawBoneFromBoneyard(player, Bone("30"), false);
  EXPECT_EQ(_posts.Story(),
            "BoneyardScrambled:0 BoneyardShouldShow:0 GoodGuyDrewFromBoneyard:1 BoneyardScrambled:1 "
            "GoodGuyDrewFromBoneyardDontFlip:2 BoneyardShouldHide:2 GoodGuyPassed:3 NewTurn:4");
  EXPECT_EQ(player.Bones, Bones("30,20,10"));
}

TEST_F(GameTest, APlayThatCannotBeMadeChangesNothing) {
  Game& game = Position(Draw, "p:66;o:61;a:62");
  EXPECT_THAT([&] { game.PlayOnBranchSide(Bone("62"), East); },
              testing::ThrowsMessage<InvalidOperationError>("Player playing bone not in hand 62 MultiplayerGame"));
  // Draw opens no arm on North, so the bone stays in the hand and nothing is posted, whereas a
  // bone that is not in the hand throws.
  game.PlayOnBranchSide(Bone("61"), North);
  EXPECT_EQ(game.GameData().GoodGuy.Bones, Bones("61"));
  EXPECT_EQ(_posts.Story(), "");
}

TEST_F(GameTest, TheRemoteOpponentsForcedFirstBoneIsPlayedForHim) {
  // The deal is random, so games are started until the opponent has the first move. Each round
  // sets up a new game and clears the posts, so the story covers the last deal alone.
  do {
    Position(Draw, "r:0").NewGame();
  } while (_game->GameData().DidGoodGuyStartThisRound);
  EXPECT_EQ(_posts.Story(), "HandDealt:1 BadGuyPlayedBone:2 NewTurn:3");
  // The hand is taken from the first post, made before the bone was played, because the live hand
  // no longer holds it.
  EXPECT_EQ(_game->GameData().Board.Spinner, GameData::HighestBoneForPlayer(_posts.All[0].Data.BadGuy));
  EXPECT_TRUE(_posts.All[2].Data.IsAutoPlaying);
  EXPECT_FALSE(_game->GameData().IsAutoPlaying);
}

}  // namespace
}  // namespace pelmar
