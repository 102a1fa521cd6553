#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class IMatchActions;
class MatchLoaderBloc;

/// The way back to the host for a player who is left looking at a table without a match.
class NoMatchFallbackView : public Component {
 public:
  void SetDependencies(IMatchActions& matchActions, MatchLoaderBloc& matchLoaderBloc);

  void ExitGame();

 private:
  IMatchActions* _matchActions = nullptr;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
};

}  // namespace pelmar
