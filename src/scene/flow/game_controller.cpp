#include "scene/flow/game_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/records/multiplayer_match.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "match/receiving/game_turn_replayer.h"
#include "platform/runtime/bool_text.h"
#include "platform/runtime/type_name.h"
#include "rules/game.h"
#include "rules/game_notification.h"
#include "rules/turns/game_event_type.h"
#include "rules/turns/game_turn_extensions.h"
#include "scene/animations/animation_queue.h"
#include "services/pacing/interstitial_tracker.h"
#include "services/pacing/stat_tracker.h"

namespace pelmar {
namespace {

using Type = NotificationType;

/// One move is several steps in a row; only the state after the last of them matters.
constexpr TimeSpan kTurnSettleTime = 100ms;

constexpr std::array kRecordedSteps{
    Type::NewTurn,
    Type::HandDealt,
    Type::GoodGuyWonRound,
    Type::BadGuyWonRound,
    Type::LockedAndGoodGuyScored,
    Type::LockedAndBadGuyScored,
    Type::GameOver,
    Type::GoodGuyDrewFromBoneyard,
    Type::GoodGuyDrewFromBoneyardDontFlip,
    Type::GoodGuyPlayedBone,
    Type::BadGuyPlayedBone,
    Type::GoodGuyPassed,
    Type::BadGuyPassed,
    Type::PlayAgain,
    Type::GoodGuyScored,
    Type::BadGuyScored,
};

void Post(NotificationType type) { NotificationCenter::Instance().PostNotification(type); }

/// Moves that only the player himself makes, and only in his own turn: the other player's turns hold them under the
/// other player's keys, and a play again is a layout for him.
bool IsPlayersOwnTurn(const GameTurn& turn) {
  return std::ranges::any_of(turn.GameEvents, [](const GameEvent& event) {
    return event.EventKey == GameEventType::GoodGuyPlayedBone ||
           event.EventKey == GameEventType::GoodGuyDrewFromBoneyard || event.EventKey == GameEventType::PlayAgain;
  });
}

/// The step after which a turn is played out on the table. A table opens on a turn by playing its steps over, but one
/// that opens on the player's own turn while his blitz clock runs shows the board as it stood before the turn's latest
/// step and plays only that one: playing his moves over again would keep him from his next move for as long as he took
/// to make them (a turn of plays against a blocked opponent takes most of a blitz turn), and his clock would run out.
int FirstStepToReplayAfter(const GameTurn& turn, int shownStep, bool hasShownFirstTurn, bool isClockRunning) {
  if (hasShownFirstTurn || !isClockRunning || !IsPlayersOwnTurn(turn)) return shownStep;
  const int latest = GameTurnExtensions::LatestStep(turn);
  int before = shownStep;
  for (const GameEvent& event : turn.GameEvents) {
    if (event.GameData().Step < latest) before = std::max(before, event.GameData().Step);
  }
  return before;
}

}  // namespace

GameController::GameController(Game& game, GameTurnBloc& gameTurnBloc, CurrentMatch& currentMatch,
                               InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
                               AppStateLogger* asl, std::string matchUuid)
    : _game(game),
      _gameTurnBloc(gameTurnBloc),
      _currentMatch(currentMatch),
      _interstitialTracker(interstitialTracker),
      _publishStatusBloc(publishStatusBloc),
      _asl(asl),
      _matchUuid(std::move(matchUuid)) {
  if (_matchUuid.empty()) throw ArgumentNullError("matchUuid");
}

GameController::~GameController() { _asl.Log("LIFECYCLE: GameController Dispose"); }

void GameController::StartGame() {
  _asl.Log("GC: StartGame");
  AttachListeners();
  Post(Type::GameHUDShouldShow);
  _disposables += _gameTurnBloc.OnStateChanges()
                      .Where([](const auto& state) { return Is<GameTurnBloc::MatchState>(state); })
                      .Debounce(kTurnSettleTime)
                      .Subscribe([this](const auto& state) { OnTurnState(state); });
  _disposables += _publishStatusBloc.OnStateChanges().Subscribe([this](const auto& state) { OnPublishState(state); });
  StatTracker::SetCurrentMatch(_currentMatch);
}

void GameController::ClearGame() {
  Post(Type::ClearGame);
  Post(Type::GameHUDShouldHide);
}

void GameController::OnTurnState(const GameTurnBloc::State& state) {
  try {
    ShowTurnState(state);
  } catch (const DetailException& error) {
    Remote::Log(*this, ExceptionExtensions::Log(error), error.Detail());
  } catch (const std::exception& error) {
    Remote::Log(*this, ExceptionExtensions::Log(error), "");
  }
}

void GameController::ShowTurnState(const GameTurnBloc::State& state) {
  const std::string& incomingUuid = As<GameTurnBloc::MatchState>(state)->MatchUuid;
  if (incomingUuid != _matchUuid) {
    throw DetailException("Bad Match Uuid", "current:" + _matchUuid + " incoming:" + incomingUuid);
  }
  _asl.Log(fmt::format("GC: currentStep:{0} incomingStep:{1}", _game.GameData().Step, _gameTurnBloc.CurrentStep()));
  if (_gameTurnBloc.CurrentStep() < _game.GameData().Step) return;

  if (Is<GameTurnBloc::EmptyTurn>(state)) {
    OnEmptyTurn();
  } else {
    OnTurn(state);
  }
  _hasShownFirstTurn = true;
}

void GameController::OnEmptyTurn() {
  _asl.Log("GC: EmptyTurn");
  const auto match = _currentMatch.Match();
  if (MatchExtensions::IsMatchOver(match)) return;
  // Every poll brings the empty turn again until the opponent has dealt.
  if (!_hasShownFirstTurn && MatchExtensions::IsType(match, MatchType::Blitz)) Post(Type::BlitzIntroShouldShow);

  if (MatchExtensions::IsOpponentToMove(match)) {
    _asl.Log("GC: NewGame, Not Dealing, Opponent");
  } else {
    _asl.Log("GC: NewGame, Dealing");
    _game.NewGame();
  }
}

void GameController::OnTurn(const GameTurnBloc::State& state) {
  _asl.Log("GC: Non-EmptyTurn");
  const auto turn = _gameTurnBloc.CurrentGameTurn();
  if (!turn) throw DetailException("No game turn on load", TypeName(HeldType(state)));
  const auto latest = GameTurnExtensions::LatestGameData(*turn);
  if (!latest) throw DetailException("No game data on load", TypeName(HeldType(state)));

  const int shownStep = _game.GameData().Step;
  // The player has moved on another device, so a boneyard that was opened for that move has served.
  if (_hasShownFirstTurn && _game.GameData().IsGoodGuysTurn && latest->Step > shownStep) {
    PostWithGameData(Type::BoneyardShouldHide, _game.GameData());
  }
  UpdateGameData(*latest);
  const auto match = _currentMatch.Match();
  const bool isClockRunning = MatchExtensions::IsType(match, MatchType::Blitz) && MatchExtensions::IsPlayersTurn(match);
  ReplayGameTurnAfterStep(*turn, FirstStepToReplayAfter(*turn, shownStep, _hasShownFirstTurn, isClockRunning));
  // A forced pass or the computer's move follows the stored steps, so it must be pictured after them.
  // A match that is over takes neither: a pass written to it would put the table ahead of the host's last copy.
  if (!MatchExtensions::IsMatchOver(_currentMatch.Match())) _game.GameDataUpdated();
}

void GameController::UpdateGameData(const GameData& gameData) {
  _game.GameData().FormatWithGameData(gameData);
  _game.CalculateAll();
  _game.SetBoneyardCheckTrigger(true);
}

void GameController::ReplayGameTurnAfterStep(const GameTurn& gameTurn, int step) {
  _asl.Log(fmt::format("GC: Replay {0} {1}", step, BoolText(_hasShownFirstTurn)));
  _listeners.Clear();
  const GameTurnReplayer replayer(gameTurn, step, _asl.Get());
  if (!_hasShownFirstTurn) replayer.ShowBonesOnBoard();
  replayer.ReplayTurn();
  AttachListeners();
}

void GameController::OnPublishState(const PublishStatusBloc::State& state) {
  if (Is<PublishStatusBloc::Pending>(state) && !std::exchange(_isPublishing, true)) _asl.Log("GC: Publish Pending");
  if (Is<PublishStatusBloc::Published>(state) && std::exchange(_isPublishing, false)) OnPublished();
  if (const auto* error = As<PublishStatusBloc::Error>(state)) OnPublishError(*error);
}

void GameController::OnPublished() {
  _asl.Log("GC: Published");
  const GameData& data = _game.GameData();
  PostWithGameData(Type::GoodGuyDrewFromBoneyardAndAPIApproved, data);
  if (data.IsOver || !_game.PlayerCanPlay(data.GoodGuy)) return;
  PostWithGameData(Type::BoneyardShouldHide, data);
  _asl.Log("GC: Hide boneyard");
}

void GameController::OnPublishError(const PublishStatusBloc::Error& error) const {
  Remote::Log(*this, "MatchPublishStateError",
              fmt::format("Error: {0} Current Game State:{1}", ExceptionExtensions::Log(error.Exception),
                          _gameTurnBloc.CurrentGameTurn().ToString()));
  _asl.Log("GC: Publish Error");
}

void GameController::AttachListeners() {
  const auto record = [this](const Notification& note) {
    if (const GameData* data = GameDataOf(note)) Record(note.type, *data);
  };
  for (Type type : kRecordedSteps) _listeners += NotificationCenter::Instance().AddListener(record, type);
  _listeners += AnimationQueue::OnQueueCompleted().Subscribe([this] { _game.ShowBoneyardIfNecessary(); });
}

void GameController::Record(NotificationType type, const GameData& data) {
  _gameTurnBloc.PushEvent(GameTurnBloc::AddGameEvent(_matchUuid, type, data));
  if (type == Type::HandDealt) {
    _interstitialTracker.OnHandDealt(data.Round);
  } else if (type == Type::NewTurn) {
    _interstitialTracker.OnTurnComplete();
    // After a bone played on the opponent's behalf the turn comes back here, so it stays open.
    if (!data.IsAutoPlaying) _gameTurnBloc.PushEvent(GameTurnBloc::TurnCompleted(_matchUuid));
  } else if (type == Type::GameOver) {
    _gameTurnBloc.PushEvent(GameTurnBloc::GameCompleted(_matchUuid));
    _interstitialTracker.OnGameWon();
  }
}

}  // namespace pelmar
