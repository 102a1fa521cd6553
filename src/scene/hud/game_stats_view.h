#pragma once

#include "core/app/injected_behaviour.h"

namespace pelmar {

class Animator;
class CurrentMatch;
class Label;

/// The count of the board's open ends and of the bones in the boneyard, as far as the variant has them.
class GameStatsView : public InjectedBehaviour {
 public:
  static constexpr const char* kShow = "Show";
  static constexpr const char* kVariant = "Variant";

  GameStatsView(Animator& animator, Label& boardCount, Label& boneyardCount)
      : _animator(animator), _boardCount(boardCount), _boneyardCount(boneyardCount) {}

  void SetDependencies(CurrentMatch& currentMatch);

  void Show();
  void Hide();
  void SetBoardCount(int count);
  void SetBoneyardCount(int count);

 private:
  Animator& _animator;
  Label& _boardCount;
  Label& _boneyardCount;
  CurrentMatch* _currentMatch = nullptr;
};

}  // namespace pelmar
