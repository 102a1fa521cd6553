#pragma once

#include <memory>

#include "core/app/injected_behaviour.h"
#include "core/logs/optional_app_state_log.h"
#include "core/records/match.h"
#include "match/blocs/match_loader_bloc.h"

namespace pelmar {

class GameControllerFactory;
class GameTouchHandlerFactory;
class IAvatarService;
class MatchBloc;

/// Gives every loaded match its game, touch handler and controller, and takes them away when the match goes.
class GameSetup : public InjectedBehaviour {
 public:
  void SetDependencies(GameControllerFactory& gameControllerFactory, GameTouchHandlerFactory& gameTouchHandlerFactory,
                       MatchLoaderBloc& matchLoaderBloc, MatchBloc& matchBloc, IAvatarService& avatarService,
                       AppStateLogger* asl);

  void ReloadMatch();

 protected:
  void Init() override;
  void OnDestroyed() override { _loaded.reset(); }

 private:
  struct LoadedGame;

  Task<> FollowLoader();
  void MatchStateChanged(const MatchLoaderBloc::State& state);
  void LoadGame();
  Task<> LoadGame(MatchPtr match);
  std::shared_ptr<LoadedGame> MakeGame(const Match& match) const;
  Task<bool> WaitForAvatars();
  void ClearGame();

  GameControllerFactory* _gameControllerFactory = nullptr;
  GameTouchHandlerFactory* _gameTouchHandlerFactory = nullptr;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
  MatchBloc* _matchBloc = nullptr;
  IAvatarService* _avatarService = nullptr;
  OptionalAppStateLog _asl;
  /// Shared only so that a load can tell whether its own game is still there.
  std::shared_ptr<LoadedGame> _loaded;
};

}  // namespace pelmar
