#pragma once

/// The clips by which things come and go. Coming switches the object on. Going lets touches through at once, and
/// switches it off at the end.

#include <string_view>

#include "platform/ui/animation/animator.h"
#include "platform/ui/animation/object_properties.h"

namespace pelmar {

Tween FadeIn(SceneObject& object);
Tween FadeOut(SceneObject& object);

/// Fades, and springs up to its size.
Tween PopIn(SceneObject& object);
Tween PopOut(SceneObject& object);
/// Where `PopOut` ends, at once.
Tween PoppedOut(SceneObject& object);

/// Fades, and travels between where it is placed now and `away` from there.
Tween SlideIn(SceneObject& object, Vec2 away);
Tween SlideOut(SceneObject& object, Vec2 away);

/// For a card on a scrim: the scrim fades, and the card rises into its place at its own size, so that nothing in it
/// moves against anything else while it comes.
Tween ModalIn(SceneObject& card);
Tween ModalOut(SceneObject& card);

/// Plays `leave` only after `Theme::kBetweenGamesSeconds`, so that a clip that takes over first finds the object
/// where it stood.
Tween BetweenGames(Tween leave);

/// Whether touches reach the object and what is on it; on or off, it stays drawn.
Property<bool> TakesTouchesOf(SceneObject& object);

/// Each gives the animator a layer that shows the object while the flag is on. The object starts hidden.
void FadeWith(Animator& animator, std::string_view flag, SceneObject& object);
void PopWith(Animator& animator, std::string_view flag, SceneObject& object);
void SlideWith(Animator& animator, std::string_view flag, SceneObject& object, Vec2 away);
void OpenModalWith(Animator& animator, std::string_view flag, SceneObject& card);

/// Turns clockwise for as long as it plays.
Tween Spin(SceneObject& object);

}  // namespace pelmar
