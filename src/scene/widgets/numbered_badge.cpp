/*
 * Keeps a count and shows it in a dot that pops in above zero and out otherwise. `SetNumber`
 * passes a changed count to `Layout`, which sets the text and the animator's flag, and the layer
 * made in `BuildNumberedBadge` answers that flag.
 */
#include "scene/widgets/numbered_badge.h"

#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr const char* kShowKey = "Show";
constexpr Vec2 kBadgePosition{-14, -14};
constexpr float kBadgeSize = 64;
constexpr float kNumberInset = 6;

}  // namespace

void NumberedBadge::SetNumber(int number) {
  if (std::exchange(_number, number) != number) Layout();
}

void NumberedBadge::TriggerAudioHaptic() { AudioHaptics::Play(AudioHapticKey::ChatBadge); }

void NumberedBadge::Layout() {
  // Leaves the text alone, so the last count stays readable while the dot pops out.
  if (_number <= 0) return Hide();
  _counterText.SetText(std::to_string(_number));
  Show();
}

void NumberedBadge::SetShowing(bool showing) {
  // Going from 3 to 5 changes only the text: the flag is already on, so neither the clip nor its
  // sound starts again.
  if (std::exchange(_isShowing, showing) != showing) _animator.SetBool(_showKey, showing);
}

NumberedBadge& BuildNumberedBadge(SceneObject& owner, std::string name) {
  auto& dot = Plate(owner, Theme::kCoral, Theme::kRound, Place::At(Anchor::kTopRight, kBadgePosition, Vec2(kBadgeSize)))
                  .Object();
  auto& number =
      FittedText(dot, std::move(name), "", Theme::kNote.In(Theme::kIvory), Place::Fill(Insets::Sides(kNumberInset)));
  auto& animator = dot.Add<Animator>();
  auto& badge = dot.Add<NumberedBadge>(animator, kShowKey, number);
  const Tween appear =
      PopIn(dot).OnStart([&badge] { badge.TriggerAudioHaptic(); }).OnComplete([&badge] { badge.AnimationFinished(); });
  animator.Layer().When(kShowKey, appear).Otherwise(PopOut(dot));
  return badge;
}

}  // namespace pelmar
