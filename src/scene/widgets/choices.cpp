/*
 * Builds the controls that show what is chosen: chips, cards, toggles, switches and a slider. All
 * but the slider look chosen through an animator layer keyed by `Choice::kSelected`. Whoever holds
 * a `Choice` sets that flag with `Mark`, while a toggle sets it from its own `Shown`. The slider
 * has no animator and resizes its bar straight from `Shown`.
 */
#include "scene/widgets/choices.h"

#include <fmt/format.h>

#include "platform/ui/animation/object_properties.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/press_feedback.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kChoosingSeconds = 0.12f;
constexpr float kChipTextInset = 16;
constexpr float kCardTextY = 58;
/// On the corner, where it covers no text of a chip and no picture of a card.
constexpr Vec2 kTickPosition{-12, -12};
constexpr float kTickSize = 56;
constexpr float kTickInset = 10;

constexpr Vec2 kSwitchSize{140, 80};
constexpr float kSwitchKnobSize = 60;
// The knob's centre goes this far to either side of the track's middle. Half the track is 70 and
// half the knob 30, so a gap of 10 stays at the end, the same as above and below the knob: (80 -
// 60) / 2.
constexpr float kSwitchTravel = 30;

constexpr float kTrackHeight = 22;
constexpr float kKnobSize = 84;

/// Moves from 0 to 1 as the animator's `kSelected` comes on.
void EaseWithSelection(Animator& animator, const Property<float>& selection) {
  const auto to = [&](float end) { return Tween(kChoosingSeconds, Ease::SineOut).To(selection, end); };
  animator.Layer().When(Choice::kSelected, to(1)).Otherwise(to(0));
}

/// Fades `cover` in, and tells `follow` how far that has gone.
Property<float> Covering(SceneObject& cover, std::function<void(float)> follow) {
  const auto alpha = AlphaOf(cover);
  // Reading gives the alpha alone, while writing passes one share to both, so what follows cannot
  // drift from the fade. The setter is copied because `alpha` ends with this function.
  return {cover, alpha.Get, [set = alpha.Set, follow = std::move(follow)](float share) {
            set(share);
            follow(share);
          }};
}

SceneObject& TickedFrame(SceneObject& card) {
  auto& frame = Plate(card, Color::Clear(), Theme::kButtonCorner);
  frame.SetOutline(Theme::kAmber, Theme::kOutlineWidth);
  // The disc is a child of the frame, so the one alpha that callers ease takes frame, disc and
  // tick along.
  auto& disc =
      Plate(frame.Object(), Theme::kAmber, Theme::kRound, Place::At(Anchor::kTopRight, kTickPosition, Vec2(kTickSize)));
  Icon(disc.Object(), "check", Theme::kInk, Place::Fill(Insets::All(kTickInset)));
  return frame.Object();
}

/// A chip is chosen as a card is, so that one choice looks the same on every screen.
Label& DressAsChip(Control& control, Animator& animator, std::string text) {
  auto& chip = control.Object();
  LightWhilePressed(control, RimmedPlate(chip, Theme::kGlass, Theme::kButtonCorner));
  EaseWithSelection(animator, AlphaOf(TickedFrame(chip)));
  return FittedText(chip, "", std::move(text), Theme::kControl, Place::Fill(Insets::Sides(kChipTextInset)));
}

/// A toggle with an animator whose `kSelected` follows it.
Toggle& AddToggle(SceneObject& parent, std::string name) {
  auto& toggle = parent.AddChild(std::move(name), kControlPlace).Add<Toggle>();
  auto& animator = toggle.Object().Add<Animator>();
  // The toggle keeps the subscription, and the captured animator is a component of the same
  // object.
  toggle.Keep(toggle.Shown.Subscribe([&animator](bool isOn) { animator.SetBool(Choice::kSelected, isOn); }));
  return toggle;
}

// Needs a toggle from `AddToggle`, which gives each one its animator.
Animator& LookOf(Toggle& toggle) { return *toggle.Object().Get<Animator>(); }

void DressAsSwitch(Toggle& toggle) {
  auto& track =
      RimmedPlate(toggle.Object(), Theme::kGlass, Theme::kRound, Place::Pinned(Anchor::kRight, {0, 0}, kSwitchSize))
          .Object();
  auto& lit = Plate(track, Theme::kAmber, Theme::kRound).Object();
  auto& knob = Plate(track, Theme::kIvory, Theme::kRound, Place::Centered(Vec2(kSwitchKnobSize))).Object();
  ShrinkWhilePressed(toggle, knob);
  // Maps a share of 0, 0.5 or 1 to an x of -30, 0 or 30.
  const auto slide = [&knob](float share) { knob.SetAnchoredPosition({(2 * share - 1) * kSwitchTravel, 0}); };
  EaseWithSelection(LookOf(toggle), Covering(lit, slide));
}

}  // namespace

Choice ChoiceChip(SceneObject& parent, std::string name, std::string text) {
  auto& button = parent.AddChild(std::move(name), kControlPlace).Add<Button>();
  auto& animator = button.Object().Add<Animator>();
  return {button, animator, DressAsChip(button, animator, std::move(text))};
}

Choice ChoiceCard(SceneObject& parent, std::string name, std::string text) {
  auto& button = BlankButton(parent, std::move(name), Place::Centered({Theme::kContentWidth, kChoiceCardHeight}));
  auto& animator = button.Object().Add<Animator>();
  EaseWithSelection(animator, AlphaOf(TickedFrame(button.Object())));
  const auto place = Place::Across(Anchor::kBottom, kCardTextY, LineOf(Theme::kControl).Size.y);
  return {button, animator, Text(button.Object(), "", std::move(text), Theme::kControl, place)};
}

ToggleGroupController& ToggleRow(SceneObject& parent, const std::string& name, const std::vector<std::string>& texts) {
  auto& row = Row(parent);
  for (const auto& text : texts) {
    // The count is read before the new toggle joins the row, so the first name ends in 0.
    auto& toggle = AddToggle(row, fmt::format("{}-{}", name, row.ChildCount()));
    DressAsChip(toggle, LookOf(toggle), text);
  }
  auto& controller = row.Add<ToggleGroupController>();
  controller.ResetToggleItems();
  return controller;
}

Toggle& SwitchRow(SceneObject& parent, std::string name, std::string text) {
  auto& toggle = AddToggle(parent, std::move(name));
  // The text stops where the switch begins, 140 from the right.
  Text(toggle.Object(), "", std::move(text), Theme::kControl.Left(), Place::Fill({.Right = kSwitchSize.x}));
  DressAsSwitch(toggle);
  return toggle;
}

Slider& LevelSlider(SceneObject& parent, std::string name) {
  // Half a knob, 42, goes both to the slider and to the track's place below, so the two have to
  // change together.
  auto& slider = parent.AddChild(std::move(name), kControlPlace).Add<Slider>(kKnobSize / 2);
  auto& track = Plate(slider.Object(), Theme::kHairline, Theme::kRound,
                      Place::Across(Anchor::kCenter, 0, kTrackHeight, kKnobSize / 2))
                    .Object();
  auto& level = Plate(track, Theme::kAmber, Theme::kRound, LeftShare(0)).Object();
  // The knob hangs on the right end of the bar, so resizing the bar moves it and nothing else has
  // to place it.
  ShrinkWhilePressed(
      slider, Plate(level, Theme::kIvory, Theme::kRound, Place::At(Anchor::kRight, {0, 0}, Vec2(kKnobSize))).Object());
  slider.Keep(slider.Shown.Subscribe([&level](float value) { level.SetPlace(LeftShare(value)); }));
  return slider;
}

}  // namespace pelmar
