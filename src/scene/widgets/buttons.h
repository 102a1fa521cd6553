#pragma once

/// The game's buttons. Each is an object of the given name, whose text is its first label. In a row or a column the
/// default place is all that it needs.

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/scene/scene_object.h"
#include "scene/widgets/theme.h"

namespace pelmar {

inline constexpr Place kPrimaryPlace{.Size = {Theme::kContentWidth, Theme::kPrimaryHeight}};
inline constexpr Place kControlPlace{.Size = {Theme::kContentWidth, Theme::kControlHeight}};
inline constexpr Place kIconPlace{.Size = {Theme::kControlHeight, Theme::kControlHeight}};

/// Amber: the one thing to do next.
Button& PrimaryButton(SceneObject& parent, std::string name, std::string text, const Place& place = kPrimaryPlace);
Button& QuietButton(SceneObject& parent, std::string name, std::string text, const Place& place = kControlPlace);
/// Small bare text.
Button& LinkButton(SceneObject& parent, std::string name, std::string text, const Place& place = kControlPlace);
/// A quiet button without a text, to put other things on.
Button& BlankButton(SceneObject& parent, std::string name, const Place& place = kControlPlace);

/// A bare icon.
Button& IconButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place = kIconPlace);
/// An icon on a dark disc.
Button& RoundButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place = kIconPlace);
/// The arrow in the upper left corner of a screen, which the Escape key presses too.
Button& BackButton(SceneObject& screen, std::string name);
/// The cross in the upper right corner of a card, which the Escape key presses first.
Button& CloseButton(SceneObject& card, std::string name);
/// All of a card's scrim, so that a tap beside the card can put it away.
Button& OutsideOf(SceneObject& card);

/// A line of a menu: an icon, then a text.
Button& MenuButton(SceneObject& parent, std::string name, const std::string& icon, std::string text,
                   Color ink = Theme::kIvory);
/// A large ivory button that leads somewhere, with a line to say where.
Button& TileButton(SceneObject& parent, std::string name, std::string title, std::string detail);

}  // namespace pelmar
