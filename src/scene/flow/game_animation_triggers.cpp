/*
 * Turns game notifications into sequences of queued animations. `Start` registers the listeners by
 * theme, and the small helpers above and the `Show` methods below hold the sequences that several
 * notifications share. Most listeners go through `OnState`, which hands on the notification's
 * state after checking its match, so the pictures come from that state and not from the live game.
 * Within a sequence the order of the `Add` calls is the order in which the player sees things, so
 * moving a line changes the story told.
 */
#include "scene/flow/game_animation_triggers.h"

#include <utility>

#include "core/logs/remote.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "rules/game_notification.h"
#include "scene/animations/animation_queue.h"
#include "scene/animations/bones/clear_board_animation.h"
#include "scene/animations/bones/clear_game_animation.h"
#include "scene/animations/bones/deal_game_animation.h"
#include "scene/animations/bones/layout_game_animation.h"
#include "scene/animations/bones/rest_hands_animation.h"
#include "scene/animations/bones/show_bones_on_board_animation.h"
#include "scene/animations/bones/show_boneyard_animation.h"
#include "scene/animations/hud/blitz_intro_animation.h"
#include "scene/animations/hud/juicebox_animation.h"
#include "scene/animations/hud/reset_hud_animation.h"
#include "scene/animations/hud/show_game_over_animation.h"
#include "scene/animations/hud/show_hud_animation.h"
#include "scene/animations/hud/show_quit_or_expired_animation.h"
#include "scene/animations/pause_animation.h"
#include "scene/animations/scoring/locked_round_animation.h"
#include "scene/animations/scoring/pelmar_animation.h"
#include "scene/animations/scoring/player_scored_animation.h"

namespace pelmar {
namespace {

using Type = NotificationType;
using Areas = LayoutGameAnimation::LayoutFlags;
using Figures = ResetHUDAnimation::LayoutFlags;

/// The opponent seems to think before he moves.
constexpr float kThinkingSeconds = 1.0f;
// Queued after a draw to keep draws in a row apart: three of them add 3 * 0.4 = 1.2 seconds to the
// moves themselves.
constexpr float kSecondsBetweenDraws = 0.4f;

// Puts things in place at once and silently, for a table that has to be right before anything
// moves on it.
void Arrange(AnimationQueue& queue, const GameData& data, Areas areas) {
  queue.Add<LayoutGameAnimation>(data, areas, /*animated=*/false, /*playSoundForDroppedBone=*/false);
}

void Move(AnimationQueue& queue, const GameData& data, Areas areas) {
  queue.Add<LayoutGameAnimation>(data, areas, /*animated=*/true, /*playSoundForDroppedBone=*/false);
}

/// Moves them with the sound of a bone being put down.
void PutBack(AnimationQueue& queue, const GameData& data, Areas areas) {
  queue.Add<LayoutGameAnimation>(data, areas, /*animated=*/true, /*playSoundForDroppedBone=*/true);
}

// Lays out the hand that played together with the board, since the bone leaves one for the other.
// The count follows, so it doesn't give the result away before the bone has moved.
void ShowPlay(AnimationQueue& queue, const GameData& data, Areas hand) {
  Move(queue, data, hand | Areas::Board);
  queue.Add<ResetHUDAnimation>(data, Figures::BoardCount);
}

// As with a play, both places that the bone passes between are laid out in one animation, and the
// figure changes after it.
void ShowDraw(AnimationQueue& queue, const GameData& data, Areas hand) {
  Move(queue, data, hand | Areas::Boneyard);
  queue.Add<ResetHUDAnimation>(data, Figures::BoneyardCount);
  queue.Add<PauseAnimation>(kSecondsBetweenDraws);
}

}  // namespace

GameAnimationTriggers::~GameAnimationTriggers() {
  // The listeners go first, so that no notification can add to the queue once it has been
  // cancelled.
  _listeners.Clear();
  // A destructor is `noexcept` unless declared otherwise, so an exception that left it would end
  // the program. It is logged instead.
  try {
    _animationQueue.CancelAll();
  } catch (const std::exception& error) {
    Remote::Log(*this, "CancelAnimationQueue", ExceptionExtensions::Log(error));
  }
}

// Call it once for each object: another call would add a second set of listeners, and the same
// notification would then queue its animations twice.
void GameAnimationTriggers::Start() {
  ListenToTheTable();
  ListenToPlays();
  ListenToDraws();
  ListenToTurns();
  ListenToRounds();
}

void GameAnimationTriggers::ListenToTheTable() {
  OnState(Type::LayoutGame, [this](const GameData& data) {
    // The figures and the whole table are set from one state without movement, whatever was shown
    // before.
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::All);
    Arrange(_animationQueue, data, Areas::All);
  });
  OnState(Type::ShowBonesOnBoardOperation,
          [this](const GameData& data) { _animationQueue.Add<ShowBonesOnBoardAnimation>(data); });
  On(Type::GameHUDShouldShow, [this] { _animationQueue.Add<ShowHUDAnimation>(/*shouldShowHUD=*/true); });
  On(Type::GameHUDShouldHide, [this] { _animationQueue.Add<ShowHUDAnimation>(/*shouldShowHUD=*/false); });
  On(Type::BlitzIntroShouldShow, [this] { _animationQueue.Add<BlitzIntroAnimation>(); });
  On(Type::ClearGame, [this] {
    // Cancelling has to come before the two additions, or it would take them away as well. The
    // figures are then reset with no state at all, as there is no game left to read them from.
    _animationQueue.CancelAll();
    _animationQueue.Add<ClearGameAnimation>();
    _animationQueue.Add<ResetHUDAnimation>(Nothing, Figures::All);
  });
}

void GameAnimationTriggers::ListenToPlays() {
  OnState(Type::GoodGuyPlayedBone, [this](const GameData& data) { ShowPlay(_animationQueue, data, Areas::GoodGuy); });
  OnState(Type::BadGuyPlayedBone, [this](const GameData& data) { ShowPlay(_animationQueue, data, Areas::BadGuy); });
  // The bone goes back to the hand it came from, so neither the board nor its count is touched.
  OnState(Type::GoodGuyDroppedBone, [this](const GameData& data) { PutBack(_animationQueue, data, Areas::GoodGuy); });
  OnState(Type::GoodGuyScored, [this](const GameData& data) { ShowScore(data, /*isGoodGuy=*/true); });
  OnState(Type::BadGuyScored, [this](const GameData& data) { ShowScore(data, /*isGoodGuy=*/false); });
}

// A bone drawn face down has no row here: the touch handler holds it up until the draw has been approved.
void GameAnimationTriggers::ListenToDraws() {
  // The state isn't used here or in the next listener, but `OnState` still keeps out a
  // notification that has none or belongs to another match.
  OnState(Type::BoneyardShouldShow,
          [this](const GameData&) { _animationQueue.Add<ShowBoneyardAnimation>(/*shouldShowBoneyard=*/true); });
  OnState(Type::BoneyardShouldHide,
          [this](const GameData&) { _animationQueue.Add<ShowBoneyardAnimation>(/*shouldShowBoneyard=*/false); });
  OnState(Type::BoneyardScrambled, [this](const GameData& data) { Arrange(_animationQueue, data, Areas::Boneyard); });
  OnState(Type::GoodGuyDroppedBoneInBoneyard,
          [this](const GameData& data) { PutBack(_animationQueue, data, Areas::Boneyard); });
  OnState(Type::GoodGuyDrewFromBoneyard,
          [this](const GameData& data) { ShowDraw(_animationQueue, data, Areas::GoodGuy); });
  OnState(Type::BadGuyDrewFromBoneyard,
          [this](const GameData& data) { ShowDraw(_animationQueue, data, Areas::BadGuy); });
  // `GameController` posts this whenever a publish completes, drawn bone or not, so the hand may
  // be laid out with nothing new in it. There is no pause, unlike in `ShowDraw`.
  OnState(Type::GoodGuyDrewFromBoneyardAndAPIApproved, [this](const GameData& data) {
    PutBack(_animationQueue, data, Areas::GoodGuy);
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::BoneyardCount);
  });
}

void GameAnimationTriggers::ListenToTurns() {
  OnState(Type::NewTurn, [this](const GameData& data) {
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
    // The pause holds back whatever is queued next, which is normally the opponent's move. It also
    // puts off the end of the queue, at which `GameController` has the game check whether to show
    // the boneyard.
    if (!data.IsGoodGuysTurn) _animationQueue.Add<PauseAnimation>(kThinkingSeconds);
  });
  OnState(Type::GoodGuyPassed, [this](const GameData& data) {
    // The player's hand is settled before his pass is announced; the opponent's pass below moves
    // nothing.
    Move(_animationQueue, data, Areas::GoodGuy);
    ShowPass(data, /*isGoodGuy=*/true);
  });
  OnState(Type::BadGuyPassed, [this](const GameData& data) { ShowPass(data, /*isGoodGuy=*/false); });
  // For the player to move, whose opponent has just passed: the one thing that the note's state, unchecked, tells.
  OnAnyState(Type::PlayAgain, [this](const GameData* data) {
    _animationQueue.Add<JuiceboxAnimation>(JuiceboxType::PlayAgain,
                                           data ? Something(data->IsGoodGuysTurn) : Option<bool>(Nothing));
  });
}

void GameAnimationTriggers::ListenToRounds() {
  OnState(Type::HandDealt, [this](const GameData& data) {
    // The counts are the dealt state's from the first bone on: the deal only pictures what has happened.
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::BoardCount | Figures::BoneyardCount);
    // The boneyard must lie ready before the deal is shown.
    Arrange(_animationQueue, data, Areas::Boneyard);
    _animationQueue.Add<DealGameAnimation>(data);
    // The remaining figures wait for the deal to end.
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::All);
  });
  OnState(Type::GoodGuyWonRound, [this](const GameData& data) { ShowWentOut(data, /*isGoodGuy=*/true); });
  OnState(Type::BadGuyWonRound, [this](const GameData& data) { ShowWentOut(data, /*isGoodGuy=*/false); });
  OnState(Type::LockedAndGoodGuyScored, [this](const GameData& data) { ShowLocked(data, /*isGoodGuy=*/true); });
  OnState(Type::LockedAndBadGuyScored, [this](const GameData& data) { ShowLocked(data, /*isGoodGuy=*/false); });
  // The order matters here: the result is shown first, then the hands are put to rest, and the
  // turn and score figures come last.
  OnState(Type::GameOver, [this](const GameData& data) {
    _animationQueue.Add<ShowGameOverAnimation>();
    _animationQueue.Add<RestHandsAnimation>();
    _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
  });
  // `On` reads no state, so this runs without a check of which match has ended.
  On(Type::GameQuitOrExpired, [this] {
    _animationQueue.Add<ShowQuitOrExpiredAnimation>();
    _animationQueue.Add<RestHandsAnimation>();
  });
}

void GameAnimationTriggers::On(NotificationType type, std::function<void()> animate) {
  auto listener = [animate = std::move(animate)](const Notification&) { animate(); };
  _listeners += NotificationCenter::Instance().AddListener(std::move(listener), type);
}

// A notification without a state is dropped silently, while one from another match is logged by
// `BelongsToCurrentMatch` and then dropped. The listener holds `this`, so it must not outlive the
// object; the destructor clears `_listeners` for that reason.
void GameAnimationTriggers::OnState(NotificationType type, std::function<void(const GameData&)> animate) {
  auto listener = [this, animate = std::move(animate)](const Notification& note) {
    if (const GameData* data = GameDataOf(note); data != nullptr && BelongsToCurrentMatch(*data)) animate(*data);
  };
  _listeners += NotificationCenter::Instance().AddListener(std::move(listener), type);
}

// `animate` gets null when the notification carries no state, and has to cope with it.
void GameAnimationTriggers::OnAnyState(NotificationType type, std::function<void(const GameData*)> animate) {
  auto listener = [animate = std::move(animate)](const Notification& note) { animate(GameDataOf(note)); };
  _listeners += NotificationCenter::Instance().AddListener(std::move(listener), type);
}

bool GameAnimationTriggers::BelongsToCurrentMatch(const GameData& data) const {
  // Looked up anew for each notification, so a change of match takes effect without registering
  // again.
  const std::string current = MatchExtensions::GetMatchUuid(_currentMatch.Match());
  // A state under the computer opponent's fixed id passes whatever match is current; others need
  // the very same id.
  if (data.matchUUID == kAIMatchUuid || data.matchUUID == current) return true;
  Remote::Log(*this, "Match Uuid Mismatch", "incoming:" + data.matchUUID + " current:" + current);
  return false;
}

void GameAnimationTriggers::ShowScore(const GameData& data, bool isGoodGuy) {
  _animationQueue.Add<PlayerScoredAnimation>(data, data.MostRecentScore, isGoodGuy);
  // Comes after the announcement, so that the player's figures don't run ahead of it.
  _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
}

// The table is cleared before the hands are revealed. With `isGoodGuy` true the opponent's hand is
// the one shown, and the player's figures change when the score has been announced.
void GameAnimationTriggers::ShowWentOut(const GameData& data, bool isGoodGuy) {
  _animationQueue.Add<JuiceboxAnimation>(JuiceboxType::Pelmar);
  _animationQueue.Add<ClearBoardAnimation>(data);
  _animationQueue.Add<PelmarAnimation>(data, isGoodGuy);
  _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
}

void GameAnimationTriggers::ShowLocked(const GameData& data, bool isGoodGuy) {
  _animationQueue.Add<JuiceboxAnimation>(JuiceboxType::Locked);
  _animationQueue.Add<ClearBoardAnimation>(data);
  // The name is chosen when the animation is queued, not when it runs, and reaches the banner only
  // if the state's latest score is above zero.
  _animationQueue.Add<LockedRoundAnimation>(data, isGoodGuy,
                                            isGoodGuy ? _currentMatch.PlayerName() : _currentMatch.OpponentName());
  _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
}

void GameAnimationTriggers::ShowPass(const GameData& data, bool isGoodGuy) {
  _animationQueue.Add<JuiceboxAnimation>(JuiceboxType::Pass, isGoodGuy);
  _animationQueue.Add<ResetHUDAnimation>(data, Figures::Player);
}

}  // namespace pelmar
