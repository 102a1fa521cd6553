#pragma once

#include <memory>
#include <span>

#include "core/records/ai_match.h"
#include "platform/runtime/option.h"
#include "rules/computer/ai_strategy.h"
#include "rules/game.h"

namespace pelmar {

/// The game of a match against the computer, which moves inside the very call that hands it the turn.
class AIGame : public Game {
 public:
  explicit AIGame(const AIMatch& match);

  void GameDataUpdated() override;

 protected:
  void OpponentPlayIfFirst() override;
  void PlayAgain() override;
  void NextTurn() override;

 private:
  void PlayIfOnTurn();
  void AIPlay();
  void MakeFirstPlay();
  bool AITryPlayAll();
  void AIDrawAndTryPlay();
  Option<Bone> AIDrawFromBoneyard();
  bool AITryPlayBone(Bone bone);
  bool TryPlayOnAnySide();
  bool TryPlayOnFirstFitting(Bone bone, std::span<const BranchSide> sides);
  void MakePlay(const Play& play);

  std::unique_ptr<AIStrategy> _strategy;
};

}  // namespace pelmar
