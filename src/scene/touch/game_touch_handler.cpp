/*
 * Drags and taps reach this code as Draggable events, are matched to a bone view, and end in a
 * play on the board, a draw from the boneyard or a notification that gives the bone back. The bone
 * in the air is held in _drag, which every later step of a gesture checks. The start of the
 * animation queue switches all bones off, and its end switches the reachable ones on again unless
 * IsTouchRefused objects. Moves go to the game itself; the views are only marked, hinted at or
 * brought forward here.
 */
#include "scene/touch/game_touch_handler.h"

#include <utility>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/runtime/bool_text.h"
#include "platform/ui/animation/tween.h"
#include "rules/bones/bone_set.h"
#include "rules/game_notification.h"
#include "rules/multiplayer_game.h"
#include "scene/animations/animation_queue.h"
#include "scene/views/board/play_indicator.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/first_move_indicator.h"
#include "scene/views/sorting_layers.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

using Type = NotificationType;

constexpr float kHoldUpSeconds = 0.4f;
constexpr Bone kDoubleSix(Bone::kMaxPips, Bone::kMaxPips);

Bone BoneOf(const BoneView& view) { return BoneSet::Item(view.Key()); }

}  // namespace

// The publish bloc is needed only to subscribe, so no member keeps it. The game, the view refs,
// the current match and the turn bloc are held by reference and must outlive the handler.
GameTouchHandler::GameTouchHandler(Game& game, GameViewRefs& gameViewRefs, CurrentMatch& currentMatch,
                                   AppStateLogger* asl, PublishStatusBloc& publishStatusBloc,
                                   GameTurnBloc& gameTurnBloc)
    : _game(game),
      _gameViewRefs(gameViewRefs),
      _currentMatch(currentMatch),
      _asl(asl),
      _gameTurnBloc(gameTurnBloc),
      _isMultiplayer(dynamic_cast<MultiplayerGame*>(&game) != nullptr) {
  ListenToTouches();
  ListenToTheGame(publishStatusBloc);
}

GameTouchHandler::~GameTouchHandler() { _asl.Log("LIFECYCLE: GameTouchHandler Dispose"); }

// The Draggable events are static and belong to no particular bone or game, so the handlers must
// find out for themselves which bone is meant.
void GameTouchHandler::ListenToTouches() {
  _disposables += Draggable::OnStartDrag().Subscribe([this](Draggable& draggable) { OnStartDrag(draggable); });
  _disposables += Draggable::OnDragging().Subscribe([this](Draggable& draggable) { OnDragging(draggable); });
  _disposables += Draggable::OnStopDrag().Subscribe([this](Draggable& draggable) { OnStopDrag(draggable); });
  _disposables += Draggable::OnTap().Subscribe([this](Draggable& draggable) { OnTap(draggable); });
}

void GameTouchHandler::ListenToTheGame(PublishStatusBloc& publishStatusBloc) {
  _disposables += AnimationQueue::OnQueueStarted().Subscribe([this] { DisableTouch(); });
  _disposables += AnimationQueue::OnQueueCompleted().Subscribe([this] { RestoreTouch(); });
  // One listener serves both types: BoneyardShouldShow makes the flag true, BoneyardShouldHide
  // makes it false.
  const auto onBoneyard = [this](const Notification& note) {
    _isBoneyardTappable = note.type == Type::BoneyardShouldShow;
  };
  for (Type type : {Type::BoneyardShouldShow, Type::BoneyardShouldHide}) {
    _disposables += NotificationCenter::Instance().AddListener(onBoneyard, type);
  }
  // Other states leave the flag alone, so after Pending touch stays refused until a Published
  // comes in.
  _disposables += publishStatusBloc.OnStateChanges().Subscribe([this](const auto& state) {
    if (Is<PublishStatusBloc::Pending>(state)) _isPublishing = true;
    if (Is<PublishStatusBloc::Published>(state)) _isPublishing = false;
  });
}

// The table's data and the current match must both say that it is the player's turn, since either
// can be ahead of the other. With the turn bloc at step 8 and the table at step 7 touch is
// refused; with both at 8 the step is no obstacle.
bool GameTouchHandler::IsTouchRefused() const {
  const GameData& data = _game.GameData();
  return _isPublishing || !data.IsGoodGuysTurn || data.IsOver ||
         !MatchExtensions::IsPlayersTurn(_currentMatch.Match()) || IsTableBehind();
}

// A newer copy of the match has come in, and the controller is yet to picture it: a move made now would be made on a
// state that the match has left, and its steps would be refused as already taken.
bool GameTouchHandler::IsTableBehind() const { return _gameTurnBloc.CurrentStep() > _game.GameData().Step; }

// GiveBack reads the drag through a reference into _drag, so the option is emptied only
// afterwards.
void GameTouchHandler::DisableTouch() {
  MakeOnlyTouchable(nullptr);
  if (_drag) GiveBack(*_drag);
  _drag = Nothing;
}

void GameTouchHandler::RestoreTouch() {
  // The queue can also end on the opponent's turn or during a publish. Everything then stays off,
  // and a bone still in the air is given back.
  if (IsTouchRefused()) return DisableTouch();
  // This switches all bones off, or all but the held one. Without a held bone, the loop below then
  // switches on those in the player's hand and in the boneyard, so bones on the board or with the
  // opponent stay off.
  MakeOnlyTouchable(_drag ? &_drag->View() : nullptr);
  if (_drag) return;

  const GameData& data = _game.GameData();
  for (Bone bone : BoneSet::Values()) {
    const bool isInReach = data.GoodGuy.Bones.Contains(bone) || data.Boneyard.Contains(bone);
    if (isInReach) _gameViewRefs.BoneViews()[bone].SetTouchEnabled(true);
  }
}

void GameTouchHandler::MakeOnlyTouchable(const BoneView* touchable) {
  for (BoneView* view : _gameViewRefs.BoneViews().Values()) view->SetTouchEnabled(view == touchable);
}

void GameTouchHandler::OnStartDrag(Draggable& draggable) {
  // The exchange returns the old value, so only the first drag of this handler is logged.
  if (!std::exchange(_hasLoggedTouch, true)) _asl.Log("GTH: OnDrag ");
  BoneView* view = IsTouchRefused() ? nullptr : ViewOf(draggable, "StartDrag");
  // A bone that is not picked up must not follow the finger, for nothing would bring it back.
  if (view == nullptr || !PickUp(*view)) draggable.CancelDrag();
}

// False means that _drag has been left empty, and the caller must cancel the drag.
bool GameTouchHandler::PickUp(BoneView& view) {
  _drag = Nothing;
  AudioHaptics::Play(AudioHapticKey::BoneLift);
  const GameData& data = _game.GameData();
  const bool isFromBoneyard = data.Boneyard.Contains(BoneOf(view));
  if (isFromBoneyard && !CheckBoneyardIsOpen()) return false;

  if (isFromBoneyard) {
    _drag = BoneDrag::FromBoneyard(view);
  } else {
    _gameViewRefs.FirstMoveIndicator().Stop();
    // A hand bone gets its drop targets when it is picked up. A boneyard bone needs none, as its
    // drop is judged only by whether it is back home and how far it has moved.
    _drag = BoneDrag::FromHand(view, DropTargets(BoneOf(view), data.Board, _gameViewRefs.BoneViews()));
  }
  MakeOnlyTouchable(&view);
  return true;
}

// The boneyard is open only while it is shown as tappable and the player has no bone that fits.
// Otherwise it is asked to hide, and the pick-up fails.
bool GameTouchHandler::CheckBoneyardIsOpen() {
  if (_isBoneyardTappable && !_game.PlayerCanPlay(_game.GameData().GoodGuy)) return true;
  PostIfMatchIsCurrent(Type::BoneyardShouldHide);
  Remote::Log(*this, "Hiding boneyard late",
              fmt::format("isBoneyardTappable:{0} {1}", BoolText(_isBoneyardTappable), DescribeMatchStep()));
  return false;
}

void GameTouchHandler::OnDragging(Draggable& draggable) {
  // Events can still come in for a bone that was refused or has been given back. With _drag empty,
  // or holding another view, they end here.
  if (!IsDragged(draggable, "IsDrag")) return;
  _drag->Follow();
  MarkTarget(_drag->TargetSide());
}

void GameTouchHandler::MarkTarget(BranchSide side) {
  if (side == BranchSide::None) return _gameViewRefs.PlayIndicator().Hide();
  _gameViewRefs.PlayIndicator().ShowOnBranchSide(side, _game.GameData().Board);
}

void GameTouchHandler::OnStopDrag(Draggable& draggable) {
  if (IsTouchRefused() || !_drag || !IsDragged(draggable, "StoppedDrag")) return;
  // _drag is emptied before the drop is handled. If the move starts the animation queue,
  // DisableTouch then finds no bone to give back.
  const BoneDrag drag = *std::exchange(_drag, Nothing);
  if (draggable.WasLost()) {
    GiveBack(drag);
  } else if (drag.IsFromBoneyard()) {
    DropBoneyardBone(drag);
  } else {
    DropHandBone(drag);
  }
}

void GameTouchHandler::DropBoneyardBone(const BoneDrag& drag) {
  // A bone that was pulled out and brought home again is returned. One that has hardly moved
  // counts as tapped, and one let go elsewhere as taken, so both are drawn.
  if (drag.IsAtHome() && !drag.HasHardlyMoved()) return GiveBack(drag);
  DrawBone(drag.View());
}

// A marked branch side wins over everything else. Without one, only the opening bone can be
// played, by dropping it anywhere away from home on an empty board.
void GameTouchHandler::DropHandBone(const BoneDrag& drag) {
  const Bone bone = BoneOf(drag.View());
  if (const BranchSide side = drag.TargetSide(); side != BranchSide::None) return PlayBone(bone, side);
  // CheckMayOpenWith comes before IsAtHome, so its hint can appear even when the bone was dropped
  // back at home.
  if (!_game.GameData().Board.IsEmpty() || !CheckMayOpenWith(bone) || drag.IsAtHome()) return GiveBack(drag);
  _gameViewRefs.FirstMoveIndicator().Stop();
  PlayBone(bone, BranchSide::Spinner);
}

// When it may not, the hint points at the bone that the player must open with.
bool GameTouchHandler::CheckMayOpenWith(Bone bone) {
  // If the highest bone must be played and it is 5-5, then 3-4 is refused and 5-5 accepted.
  // Without that duty any bone may open.
  const GamePlayer& player = _game.GameData().GoodGuy;
  const Bone highest = GameData::HighestBoneForPlayer(player);
  if (!_game.MustPlayHighestBoneThisTurn() || bone == highest) return true;
  // When the highest is a marker, the play is refused with neither a log nor a hint.
  if (highest.IsMarker()) return false;

  _asl.Log(fmt::format("GTH: InvalidFirstPlay {0} {1}", highest.Key(), player.Bones.ToString()));
  // The double six has the most pips on both ends, so its refusal in favour of another bone is
  // unexpected and gets its own report.
  if (bone == kDoubleSix) {
    Remote::Log(
        *this, "Non-66 forced first play",
        fmt::format("playedBone:{0} highest:{1} {2}", bone.Key(), highest.Key(), player.Bones.ToVerboseString()));
  }
  _gameViewRefs.FirstMoveIndicator().ShowAtBone(highest);
  return false;
}

// Nothing here moves the bone: its way back depends on the notification, which is not posted if
// the match has changed.
void GameTouchHandler::GiveBack(const BoneDrag& drag) {
  _gameViewRefs.PlayIndicator().Hide();
  PostIfMatchIsCurrent(drag.IsFromBoneyard() ? Type::GoodGuyDroppedBoneInBoneyard : Type::GoodGuyDroppedBone);
}

void GameTouchHandler::OnTap(Draggable& draggable) {
  if (IsTouchRefused() || _drag) return;
  BoneView* view = ViewOf(draggable, "BoneViewTapped");
  if (view == nullptr || !_isBoneyardTappable || !IsOverBoneyard(*view)) return;
  // A hand bone's position, within its own parent, falls inside the boneyard's rectangle too.
  if (!_game.GameData().Boneyard.Contains(BoneOf(*view))) return;
  // The view is raised before the draw, as a tapped bone has not been through a drag.
  view->SetSortingLayer(SortingLayer::kDraggedBone);
  DrawBone(*view);
}

void GameTouchHandler::PlayBone(Bone bone, BranchSide side) {
  // This only reports and does not stop the play. It must run first, as the play itself may pass
  // the turn or end the game.
  ReportIfOutOfTurn("Playing");
  _game.PlayOnBranchSide(bone, side);
  _gameViewRefs.PlayIndicator().Hide();
}

void GameTouchHandler::DrawBone(BoneView& view) {
  const Bone bone = BoneOf(view);
  GamePlayer& player = _game.GameData().GoodGuy;
  ReportIfOutOfTurn("Drawing");
  if (_game.PlayerCanPlay(player)) {
    Remote::Log(*this, "Drawing when can play", fmt::format("{0} bone:{1}", DescribeMatchStep(), bone.Key()));
  }
  // A second tap must not draw again before the table has caught up with this bone, which may fit.
  MakeOnlyTouchable(nullptr);
  // This sets _isPublishing before the draw is made, so a queue that ends because of the draw
  // finds touch still refused.
  if (_isMultiplayer) HoldFaceDown(view);
  _game.PlayerDrawBoneFromBoneyard(player, bone, !_isMultiplayer);
}

// The player must not see the bone before the host has the draw, or he could leave and draw another.
void GameTouchHandler::HoldFaceDown(BoneView& view) {
  _isPublishing = true;
  BringToFront(view);
  // The completion callback holds the view by reference, so the view must live as long as the
  // tween.
  _drawnBoneTween = Tween(kHoldUpSeconds, Ease::CubicInOut)
                        .To(view.PositionProperty(), _gameViewRefs.SelectedBoneyardBonePosition())
                        .To(view.ScaleProperty(), GameLayout::BoneViewScale::Selected)
                        .OnComplete([&view] { BringToFront(view); })
                        .Play();
}

void GameTouchHandler::ReportIfOutOfTurn(std::string_view doing) const {
  if (!_game.GameData().IsGoodGuysTurn) Remote::Log(*this, fmt::format("{} when not turn", doing), "");
  if (_game.GameData().IsOver) Remote::Log(*this, fmt::format("{} when game over", doing), "");
}

BoneView* GameTouchHandler::ViewOf(Draggable& draggable, std::string_view gesture) const {
  auto* view = draggable.Object().Get<BoneView>();
  if (view == nullptr) Remote::Log(*this, fmt::format("boneView is null in {}", gesture), "");
  return view;
}

bool GameTouchHandler::IsDragged(Draggable& draggable, std::string_view gesture) const {
  // The view is looked up before _drag is tested, so a missing view is reported even when no bone
  // is held.
  const BoneView* view = ViewOf(draggable, gesture);
  return _drag && view == &_drag->View();
}

// With another match current, the notification is dropped and the mismatch reported, so that a
// handler of an earlier match does not act on the later one.
void GameTouchHandler::PostIfMatchIsCurrent(NotificationType type) const {
  const GameData& data = _game.GameData();
  const std::string current = MatchExtensions::GetMatchUuid(_currentMatch.Match());
  if (data.matchUUID == current) return PostWithGameData(type, data);
  Remote::Log(*this, "Match Uuid Mismatch", "cached:" + data.matchUUID + " current:" + current);
}

std::string GameTouchHandler::DescribeMatchStep() const {
  const auto match = _currentMatch.Match();
  // The step is the turn bloc's and not the table's, so it can be ahead of what the player sees.
  return fmt::format("matchUuid:{0} step:{1}", match ? (*match)->Uuid : "N/A", _gameTurnBloc.CurrentStep());
}

}  // namespace pelmar
