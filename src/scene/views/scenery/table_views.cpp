#include "scene/views/scenery/table_views.h"

#include "platform/ui/animation/animator.h"
#include "platform/ui/animation/object_properties.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/scene/canvas.h"
#include "platform/ui/visuals/clip.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/views/board/board_view.h"
#include "scene/views/board/play_indicator.h"
#include "scene/views/board/zoomable.h"
#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/game_layout.h"
#include "scene/views/hands/first_move_indicator.h"
#include "scene/views/hands/player_hand_drag_handler.h"
#include "scene/views/hands/players_hand.h"
#include "scene/views/scenery/bone_set_scenery.h"
#include "scene/views/scenery/boneyard_panel.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"

namespace pelmar {
namespace {

// Down from the top of the screen.
constexpr float kNavBarHeight = 165;
constexpr Vec2 kOpponentsHandOrigin{0, -470};
constexpr float kBoardTop = 560;
/// A revealed hand lies on the board, clear of the bones that have yet to be turned.
constexpr Vec2 kOpponentsReveal{0, -530};

// Up from its bottom. The board reaches down to where a bone that is let go counts as played.
constexpr Vec2 kHandOrigin{0, 160};
constexpr float kBoardBottom = kHandOrigin.y + GameLayout::PlayOrReturnToHandThreshold;
constexpr Vec2 kPlayersReveal{0, kBoardBottom + 40};
constexpr Vec2 kHintPosition{0, kBoardBottom + 30};

/// Only this width centres a row of seven.
constexpr Vec2 kOpponentsHandSize{587, 150};
constexpr Vec2 kSelectedBoneyardBonePosition{0, -480};
/// Out of sight on any screen, until the set-up has measured this one.
constexpr Vec2 kParkingPlace{Canvas::kReferenceSize.y, 0};
constexpr Vec2 kPlayIndicatorSize{192, 336};
constexpr Vec2 kHintSize{96, 96};
constexpr int kHintBounces = 4;
constexpr float kHintBounceHeight = 36;
/// In front of the bones of the same layer.
constexpr int kOverTheBones = 1;

BoardView& BuildBoard(SceneObject& table, BoneViews& bones) {
  SceneObject& frame = table.AddChild("board", Place::Fill({.Top = kBoardTop, .Bottom = kBoardBottom}));
  frame.Add<SortingGroup>(SortingLayer::kBoneOnBoard);
  // A window wider than the canvas shows more of the board, with no edge where the canvas ends.
  frame.Add<ClipAboveAndBelow>();
  SceneObject& content = frame.AddChild("content");
  auto& scrollArea = frame.Add<ScrollView>(content, /*horizontal=*/true, /*vertical=*/true);
  return frame.Add<BoardView>(frame.Add<Zoomable>(content), scrollArea, content.AddChild("board-bones"), bones);
}

PlayIndicator& BuildPlayIndicator(SceneObject& boardBones, BoneViews& bones) {
  SceneObject& marker = Art(boardBones, "markers/play_indicator", Place::Centered(kPlayIndicatorSize)).Object();
  marker.Add<SortingGroup>(SortingLayer::kBoneOnBoard, kOverTheBones);
  marker.SetActive(false);
  return marker.Add<PlayIndicator>(bones);
}

/// Its lower corners lie off the screen, and its sides at the window's.
void BuildTray(SceneObject& table) {
  const float height = kBoardBottom + Theme::kPanelCorner;
  Plate(table, Theme::kTray, Theme::kPanelCorner, Place::Across(Anchor::kBottom, kBoardBottom - height / 2, height))
      .Object()
      .Add<BleedToWindow>();
}

PlayersHand& BuildPlayersHand(SceneObject& table, BoneViews& bones) {
  SceneObject& strip = table.AddChild("hand", Place::Across(Anchor::kBottom, kHandOrigin.y, 2 * kHandOrigin.y));
  strip.Add<SortingGroup>(SortingLayer::kPlayersHand, kOverTheBones);
  auto& hand = strip.Add<PlayersHand>(strip.AddChild("hand-bones"), bones);
  strip.Add<PlayerHandDragHandler>(hand);
  return hand;
}

/// Comes to rest, so that a table that waits for the player draws nothing.
Tween Bounce(SceneObject& arrow) {
  const Tween up = Tween(0.3f, Ease::SineOut).To(YOf(arrow), kHintBounceHeight);
  const Tween down = Tween(0.25f, Ease::SineIn).To(YOf(arrow), 0);
  Tween bounces;
  for (int bounce = 0; bounce < kHintBounces; ++bounce) bounces.Then(up).Then(down);
  return bounces;
}

FirstMoveIndicator& BuildFirstMoveHint(SceneObject& table, BoneViews& bones) {
  SceneObject& hint = table.AddChild("first-move-hint", Place::At(Anchor::kBottom, kHintPosition, kHintSize));
  hint.Add<SortingGroup>(SortingLayer::kPlayersHand, kOverTheBones);
  SceneObject& arrow = Art(hint, "markers/first_move", Place::Fill()).Object();
  auto& animator = hint.Add<Animator>();
  animator.Layer()
      .When(FirstMoveIndicator::ShowAnimKey, Tween(Theme::kEaseInSeconds).To(AlphaOf(arrow), 1).With(Bounce(arrow)))
      .Otherwise(Tween(Theme::kEaseOutSeconds).To(AlphaOf(arrow), 0));
  return hint.Add<FirstMoveIndicator>(animator, arrow, bones);
}

Button& BuildEndRoundArea(SceneObject& table) {
  SceneObject& area = table.AddChild("hurry", Place::Fill({.Top = kNavBarHeight}));
  area.Add<SortingGroup>(SortingLayer::kDraggedBone);
  area.SetActive(false);
  return area.Add<Button>();
}

}  // namespace

GameViewRefs::TableViews BuildTableViews(SceneObject& table) {
  BuildTray(table);
  SceneObject& pile = table.AddChild("bones-at-rest", {.Position = kParkingPlace});
  BoneViews& bones = BuildBoneSet(pile);
  BoardView& board = BuildBoard(table, bones);
  BoneyardView& boneyard = BuildBoneyardPanel(table);
  return {.DefaultBoneParent = pile,
          .BoneViews = bones,
          .BoardView = board,
          .PlayIndicator = BuildPlayIndicator(board.BoneParent(), bones),
          .BoneyardParent = boneyard.Object().AddChild("boneyard-bones"),
          .BoneyardView = boneyard,
          .SelectedBoneyardBoneRect = table.AddChild("drawn-bone", {.Position = kSelectedBoneyardBonePosition}),
          .FirstMoveIndicator = BuildFirstMoveHint(table, bones),
          .PlayerHand = BuildPlayersHand(table, bones),
          .OpponentHand =
              table.AddChild("opponents-hand", Place::At(Anchor::kTop, kOpponentsHandOrigin, kOpponentsHandSize)),
          .PlayerRevealParent = table.AddChild("players-reveal", Place::At(Anchor::kBottom, kPlayersReveal, {0, 0})),
          .OpponentRevealParent = table.AddChild("opponents-reveal", Place::At(Anchor::kTop, kOpponentsReveal, {0, 0})),
          .EndRoundTappableAreaButton = BuildEndRoundArea(table)};
}

}  // namespace pelmar
