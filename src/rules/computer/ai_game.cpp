#include "rules/computer/ai_game.h"

#include <algorithm>

#include "rules/computer/ai_strategy_factory.h"

namespace pelmar {

AIGame::AIGame(const AIMatch& match)
    : Game(match), _strategy(AIStrategyFactory::Create(*this, match.Variant, match.Difficulty)) {}

void AIGame::GameDataUpdated() {
  Game::GameDataUpdated();
  PlayIfOnTurn();
}

void AIGame::OpponentPlayIfFirst() { PlayIfOnTurn(); }

void AIGame::PlayAgain() {
  Game::PlayAgain();
  PlayIfOnTurn();
}

void AIGame::NextTurn() {
  Game::NextTurn();
  PlayIfOnTurn();
}

void AIGame::PlayIfOnTurn() {
  if (!GameData().IsOver && !GameData().IsGoodGuysTurn) AIPlay();
}

void AIGame::AIPlay() {
  if (GameData().Board.IsEmpty()) return MakeFirstPlay();
  if (!AITryPlayAll()) AIDrawAndTryPlay();
}

void AIGame::MakeFirstPlay() {
  const GamePlayer& computer = GameData().BadGuy;
  // Only a damaged stored state leaves the opener without bones.
  if (!computer.Bones.Any()) return EndTurnWithPlay(/*played=*/false);
  if (MustPlayHighestBoneThisTurn()) return MakePlay({GameData::HighestBoneForPlayer(computer), BranchSide::Spinner});
  if (auto play = _strategy->BestFirstPlay()) MakePlay(*play);
}

bool AIGame::AITryPlayAll() {
  auto play = _strategy->BestPlay();
  if (play) MakePlay(*play);
  return play.IsSomething();
}

void AIGame::AIDrawAndTryPlay() {
  while (auto drawn = AIDrawFromBoneyard()) {
    if (AITryPlayBone(*drawn)) return;
  }
  if (!TryPlayOnAnySide()) EndTurnWithPlay(/*played=*/false);
}

Option<Bone> AIGame::AIDrawFromBoneyard() {
  int slot = GameData().Boneyard.IndexOfRandomBone();
  if (slot < 0) return Nothing;
  Bone bone = GameData().Boneyard[slot];
  PlayerDrawBoneFromBoneyard(GameData().BadGuy, bone, /*flip=*/true);
  return bone;
}

bool AIGame::AITryPlayBone(Bone bone) { return TryPlayOnFirstFitting(bone, SidesOpenToComputer(GameData().Board)); }

// The rules let nobody pass who can play, so with nothing left to draw the computer gives up its habit of keeping off
// North and South. Were it to pass, a player who is stuck would hand the turn back to it for ever.
bool AIGame::TryPlayOnAnySide() {
  const BoneList hand = GameData().BadGuy.Bones;  // A play changes the live one.
  return std::ranges::any_of(hand, [this](Bone bone) { return TryPlayOnFirstFitting(bone, kWalkOrder); });
}

bool AIGame::TryPlayOnFirstFitting(Bone bone, std::span<const BranchSide> sides) {
  for (BranchSide side : sides) {
    if (!bone.MatchesHead(GameData().Board.HeadAtBranchSide(side))) continue;
    MakePlay({bone, side});
    return true;
  }
  return false;
}

void AIGame::MakePlay(const Play& play) { PlayOnBranchSide(play.Bone, play.BranchSide); }

}  // namespace pelmar
