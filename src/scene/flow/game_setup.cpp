/*
 * Follows the match loader and keeps at most one loaded game, held in `_loaded`. A Loaded state
 * builds the game, waits for the pictures and then starts the controller; Switching or NotLoaded
 * drops the game, even in the middle of that wait. The dependencies must be set before the loader
 * is followed.
 */
#include "scene/flow/game_setup.h"

#include <utility>
#include <vector>

#include "core/logs/remote.h"
#include "core/timing.h"
#include "match/blocs/match_bloc.h"
#include "match/i_avatar_service.h"
#include "rules/game_factory.h"
#include "scene/flow/game_controller.h"
#include "scene/flow/game_controller_factory.h"
#include "scene/touch/game_touch_handler.h"
#include "scene/touch/game_touch_handler_factory.h"

namespace pelmar {
namespace {

/// Lets the screen that the player came from get out of the way before the deal.
constexpr TimeSpan kLeastWaitBeforeStart = 500ms;

}  // namespace

/// The game comes first, as the other two refer to it.
struct GameSetup::LoadedGame {
  std::unique_ptr<pelmar::Game> Game;
  std::unique_ptr<GameController> Controller;
  std::unique_ptr<GameTouchHandler> TouchHandler;
};

void GameSetup::SetDependencies(GameControllerFactory& gameControllerFactory,
                                GameTouchHandlerFactory& gameTouchHandlerFactory, MatchLoaderBloc& matchLoaderBloc,
                                MatchBloc& matchBloc, IAvatarService& avatarService, AppStateLogger* asl) {
  _gameControllerFactory = &gameControllerFactory;
  _gameTouchHandlerFactory = &gameTouchHandlerFactory;
  _matchLoaderBloc = &matchLoaderBloc;
  _matchBloc = &matchBloc;
  _avatarService = &avatarService;
  _asl = asl;
  OnDependenciesSet();
}

void GameSetup::ReloadMatch() { _matchLoaderBloc->PushEvent(MatchLoaderBloc::ReloadMatch{}); }

void GameSetup::Init() {
  InjectedBehaviour::Init();
  _tasks.Start(FollowLoader());
}

Task<> GameSetup::FollowLoader() {
  auto frame = NextFrame();
  co_await frame;
  // SkipWhile drops states only until one arrives while this object is active; later ones pass
  // without that test.
  _subscriptions += _matchLoaderBloc->OnStateChanges()
                        .SkipWhile([this](const auto&) { return !IsActiveAndEnabled(); })
                        .Subscribe([this](const auto& state) { MatchStateChanged(state); });
}

void GameSetup::MatchStateChanged(const MatchLoaderBloc::State& state) {
  if (Is<MatchLoaderBloc::Loaded>(state)) LoadGame();
  if (Is<MatchLoaderBloc::Switching>(state) || Is<MatchLoaderBloc::NotLoaded>(state)) ClearGame();
}

void GameSetup::LoadGame() {
  auto match = _matchBloc->CurrentMatch();
  // This throw happens outside the coroutine, so the catch in the other LoadGame does not cover
  // it.
  if (!match) {
    _asl.Log("GameSetup: No match to load");
    throw InvalidOperationError("No match to load");
  }
  _tasks.Start(LoadGame(*match));
}

Task<> GameSetup::LoadGame(MatchPtr match) {
  try {
    _asl.Log("GameSetup: LoadGame: Start");
    // Caught and logged below, so a second load leaves the first game as it was.
    if (_loaded) throw InvalidOperationError("LoadGame with existing controller");
    _loaded = MakeGame(*match);
    // Tells this load's game from a later one. If game A is cleared during the wait and B is
    // loaded, `_loaded` is set again, but A's pointer has expired, so A's load does not start B
    // early.
    const std::weak_ptr<LoadedGame> own = _loaded;

    _asl.Log("GameSetup: LoadGame: Pre-avatar fetch");
    auto avatars = WaitForAvatars();
    // The result is ignored: the game starts even if a picture did not come in time.
    co_await avatars;
    _asl.Log("GameSetup: LoadGame: Post-avatar fetch");
    if (!own.expired()) _loaded->Controller->StartGame();
  } catch (const std::exception& error) {
    Remote::Log(*this, "Error on LoadGame", ExceptionExtensions::Log(error));
  }
}

std::shared_ptr<GameSetup::LoadedGame> GameSetup::MakeGame(const Match& match) const {
  auto loaded = std::make_shared<LoadedGame>();
  loaded->Game = GameFactory::Create(match);
  loaded->Game->GameData().matchUUID = match.Uuid;
  loaded->TouchHandler = _gameTouchHandlerFactory->Create(*loaded->Game);
  loaded->Controller = _gameControllerFactory->Create(*loaded->Game, match.Uuid);
  return loaded;
}

Task<bool> GameSetup::WaitForAvatars() {
  std::vector<Task<>> waits;
  // Pictures that arrive after 120 ms still leave a wait of 500 ms; pictures that take 800 ms make
  // it 800 ms, as far as the timeout allows.
  waits.push_back(DelayRealtime(kLeastWaitBeforeStart));
  waits.push_back(_avatarService->CachePlayerSprite());
  waits.push_back(_avatarService->CacheOpponentSprite(_matchBloc->CurrentMatch()));
  return WhenAll(std::move(waits), Timing::AvatarPrecacheTimeout, _tasks);
}

void GameSetup::ClearGame() {
  // `_loaded` is emptied first, so code reached from the controller's ClearGame finds no game,
  // while the local pointer keeps the game alive until that call returns. Does nothing when no
  // game is loaded.
  if (const auto cleared = std::exchange(_loaded, nullptr)) cleared->Controller->ClearGame();
}

}  // namespace pelmar
