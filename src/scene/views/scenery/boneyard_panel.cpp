/*
 * Builds the boneyard's panel, draws its slots and hint, and ties its sliding to an animator. The
 * show parameter chooses between two tweens of one property, the panel's distance from the middle
 * in screen widths, and the end of either is reported to the view.
 */
#include "scene/views/scenery/boneyard_panel.h"

#include "platform/ui/animation/tween.h"
#include "platform/ui/input/touch_area.h"
#include "platform/ui/visuals/sorting_group.h"
#include "rules/bones/boneyard.h"
#include "scene/views/boneyard/boneyard_bone_position.h"
#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/game_layout.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

// Slot and corner shrink by the same factor, so a slot keeps the outline of a bone at boneyard
// scale.
constexpr Vec2 kSlotSize = GameLayout::kBoneSize * GameLayout::BoneViewScale::Boneyard;
constexpr float kSlotCorner = Theme::kBoneCorner * GameLayout::BoneViewScale::Boneyard;
constexpr Color kSlotColor = Theme::kIvory.WithAlpha(0.06f);
// Measured from the bottom edge to the middle of the line, which thus spans 14 to 74.
constexpr float kHintY = 44;
constexpr float kHintHeight = 60;

/// In screen widths from the middle, so that a resize cannot bring a closed panel into sight.
Property<float> ScreensAway(SceneObject& panel) {
  // Moves the anchor and keeps the offset at zero. It writes the whole place, so the panel, added
  // without one, gets its size here too, and any other change to its place is lost at the next
  // step.
  const auto set = [&panel](float screens) {
    panel.SetPlace(Place::At(Anchor::kCenter + Vec2(screens, 0), {0, 0}, GameLayout::BoneyardRect.Size()));
  };
  return {panel, [&panel] { return panel.GetPlace().AnchorMin.x - Anchor::kCenter.x; }, set};
}

void DrawPanel(SceneObject& panel) {
  RimmedPlate(panel, Theme::kPanel, Theme::kPanelCorner);
  for (int slot = 0; slot < Boneyard::kSlots; ++slot)
    Plate(panel, kSlotColor, kSlotCorner,
          Place::Centered(kSlotSize, BoneyardBonePosition::PositionForBoneAtIndex(slot)));
  Text(panel, "boneyard-hint", "Pick a bone", Theme::kNote, Place::Across(Anchor::kBottom, kHintY, kHintHeight));
}

}  // namespace

BoneyardView& BuildBoneyardPanel(SceneObject& table) {
  SceneObject& panel = table.AddChild("boneyard");
  panel.Add<SortingGroup>(SortingLayer::kBoneyardPanel);
  panel.Add<TouchArea>();
  DrawPanel(panel);
  auto& animator = panel.Add<Animator>();
  auto& view = panel.Add<BoneyardView>(animator);
  // Opening and closing both report through this, so the call alone does not tell which of them
  // has ended.
  const auto report = [&view] { view.AnimationFinished(); };
  animator.Layer()
      .When(BoneyardView::kShowKey,
            Tween(Theme::kEaseInSeconds, Ease::CubicOut).To(ScreensAway(panel), 0).OnComplete(report))
      .Otherwise(Tween(Theme::kEaseOutSeconds, Ease::CubicIn).To(ScreensAway(panel), 1).OnComplete(report));
  return view;
}

}  // namespace pelmar
