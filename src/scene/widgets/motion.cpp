/*
 * Builds the clips that bring objects in and take them away. Pops, slides and modals start from
 * `FadeIn` or `FadeOut` and add scale or position to it. `FadeIn` switches the object on before it
 * fades and `FadeOut` switches it off after, as the fade has to be seen. The functions that take a
 * flag pair a way in with a way out on a new animator layer.
 */
#include "scene/widgets/motion.h"

#include "platform/ui/visuals/alpha_group.h"
#include "scene/widgets/theme.h"

namespace pelmar {
namespace {

constexpr float kPopScale = 0.6f;
/// How far below its place a card starts, and how far it sinks as it goes.
constexpr Vec2 kModalRise{0, 48};
constexpr float kSpinSeconds = 0.9f;
constexpr float kFullTurn = 360;

Tween Grow(SceneObject& object) { return Tween(Theme::kEaseInSeconds, Ease::BackOut).To(ScaleOf(object), 1); }

Tween Shrink(SceneObject& object, float scale) {
  return Tween(Theme::kEaseOutSeconds, Ease::CubicIn).To(ScaleOf(object), scale);
}

}  // namespace

Property<bool> TakesTouchesOf(SceneObject& object) {
  // Asking for this property gives the object an `AlphaGroup` if it has none.
  auto& group = object.GetOrAdd<AlphaGroup>();
  return {object, [&group] { return group.TakesTouches(); }, [&group](bool takes) { group.SetTakesTouches(takes); }};
}

Tween FadeIn(SceneObject& object) {
  return Tween(Theme::kEaseInSeconds, Ease::CubicOut)
      .Set(ActiveOf(object), true)
      .Set(TakesTouchesOf(object), true)
      .To(AlphaOf(object), 1);
}

Tween FadeOut(SceneObject& object) {
  return Tween(Theme::kEaseOutSeconds, Ease::SineOut)
      .Set(TakesTouchesOf(object), false)
      .To(AlphaOf(object), 0)
      .ThenSet(ActiveOf(object), false);
}

// Grows from whatever scale the object has: 0.6 after `PopOut` or `PoppedOut`, while an object
// still at 1 ends at the size it began with.
Tween PopIn(SceneObject& object) { return FadeIn(object).With(Grow(object)); }

Tween PopOut(SceneObject& object) { return FadeOut(object).With(Shrink(object, kPopScale)); }

Tween PoppedOut(SceneObject& object) {
  return Tween()
      .Set(TakesTouchesOf(object), false)
      .Set(AlphaOf(object), 0)
      .Set(ScaleOf(object), kPopScale)
      .Set(ActiveOf(object), false);
}

Tween BetweenGames(Tween leave) { return Tween(Theme::kBetweenGamesSeconds).Then(std::move(leave)); }

Tween SlideIn(SceneObject& object, Vec2 away) {
  // Home is read when the clip is built, not when it plays, so build it while the object stands in
  // its place. With home {0, 100} and `away` {0, -50} it travels from {0, 50} to {0, 100}.
  const Vec2 home = object.AnchoredPosition();
  return FadeIn(object).FromTo(PositionOf(object), home + away, home);
}

Tween SlideOut(SceneObject& object, Vec2 away) {
  return FadeOut(object).To(PositionOf(object), object.AnchoredPosition() + away);
}

Tween ModalIn(SceneObject& card) {
  const Vec2 home = card.AnchoredPosition();
  // Fades the card's parent, so the card must have one, such as the scrim of `ModalCard`.
  return FadeIn(*card.Parent())
      .Set(ScaleOf(card), 1)
      .With(Tween(Theme::kEaseInSeconds, Ease::CubicOut).FromTo(PositionOf(card), home - kModalRise, home));
}

Tween ModalOut(SceneObject& card) {
  const Vec2 home = card.AnchoredPosition();
  return FadeOut(*card.Parent())
      .With(Tween(Theme::kEaseOutSeconds, Ease::CubicIn).To(PositionOf(card), home - kModalRise));
}

void FadeWith(Animator& animator, std::string_view flag, SceneObject& object) {
  animator.Layer().When(flag, FadeIn(object)).Otherwise(FadeOut(object));
}

void PopWith(Animator& animator, std::string_view flag, SceneObject& object) {
  animator.Layer().When(flag, PopIn(object)).Otherwise(PopOut(object));
}

void SlideWith(Animator& animator, std::string_view flag, SceneObject& object, Vec2 away) {
  animator.Layer().When(flag, SlideIn(object, away)).Otherwise(SlideOut(object, away));
}

void OpenModalWith(Animator& animator, std::string_view flag, SceneObject& card) {
  animator.Layer().When(flag, ModalIn(card)).Otherwise(ModalOut(card));
}

// A turn ends at the angle it began with, so the loop shows no jump.
Tween Spin(SceneObject& object) { return Tween(kSpinSeconds).FromTo(RotationOf(object), 0, -kFullTurn).Loop(); }

}  // namespace pelmar
