/*
 * Builds the game's buttons from a few shared steps. AddButton makes the object, a helper gives it
 * a face that sinks, shrinks or lights up while pressed, and the text or icon then goes on that
 * face. The richer buttons start from the simpler ones: quiet and menu buttons from BlankButton,
 * the corner buttons from IconButton.
 */
#include "scene/widgets/buttons.h"

#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/press_feedback.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kTextInset = 24;
// Offsets from the button's own corner, with y upwards: the back arrow lies 82 to the right of the
// upper left corner and 90 below it.
constexpr Vec2 kBackPosition{82, -90};
constexpr Vec2 kClosePosition{-80, -80};
constexpr float kCloseScale = 0.8f;

constexpr float kMenuIconX = 76;
constexpr float kMenuTextX = 148;

constexpr float kTileHeight = 208;
// The right inset of 130 leaves a strip for the arrow, which is centred 76 from that edge.
constexpr Insets kTileTitle{.Left = 60, .Right = 130, .Top = 22, .Bottom = 84};
constexpr Insets kTileDetail{.Left = 60, .Right = 130, .Top = 108, .Bottom = 26};
constexpr float kTileArrowX = -76;

Button& AddButton(SceneObject& parent, std::string name, const Place& place) {
  return parent.AddChild(std::move(name), place).Add<Button>();
}

// Returns the part that sinks. Text and icons belong on it, since on the button's own object they
// would stay behind during a press.
SceneObject& RaisedTop(Button& button, Color top, Color edge) {
  auto& face = RaisedPlate(button.Object(), top, edge);
  SinkWhilePressed(button, face);
  return face;
}

// The face is a child that fills the button, so a press shrinks what is drawn and leaves the
// button's own object at its size.
SceneObject& ShrinkingFace(Button& button) {
  auto& face = button.Object().AddChild("face", Place::Fill());
  ShrinkWhilePressed(button, face);
  return face;
}

void Inscribe(SceneObject& face, std::string text, const TextLook& look) {
  FittedText(face, "", std::move(text), look, Place::Fill(Insets::Sides(kTextInset)));
}

Place IconAt(Vec2 anchor, float x) { return Place::At(anchor, {x, 0}, Vec2(Theme::kIconSize)); }

Button& CornerButton(SceneObject& parent, std::string name, const std::string& icon, Vec2 corner, Vec2 position) {
  auto& button = IconButton(parent, std::move(name), icon, Place::At(corner, position, kIconPlace.Size));
  button.Object().Add<Unstacked>();
  return button;
}

}  // namespace

Button& PrimaryButton(SceneObject& parent, std::string name, std::string text, const Place& place) {
  auto& button = AddButton(parent, std::move(name), place);
  Inscribe(RaisedTop(button, Theme::kAmber, Theme::kAmberEdge), std::move(text), Theme::kHeading.In(Theme::kInk));
  return button;
}

Button& BlankButton(SceneObject& parent, std::string name, const Place& place) {
  auto& button = AddButton(parent, std::move(name), place);
  // Only the plate's light changes here and nothing moves, so callers can put their content
  // straight on the button's object.
  LightWhilePressed(button, RimmedPlate(button.Object(), Theme::kGlass, Theme::kButtonCorner));
  return button;
}

Button& QuietButton(SceneObject& parent, std::string name, std::string text, const Place& place) {
  auto& button = BlankButton(parent, std::move(name), place);
  Inscribe(button.Object(), std::move(text), Theme::kControl);
  return button;
}

Button& LinkButton(SceneObject& parent, std::string name, std::string text, const Place& place) {
  auto& button = AddButton(parent, std::move(name), place);
  Inscribe(ShrinkingFace(button), std::move(text), Theme::kNote);
  return button;
}

Button& IconButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place) {
  auto& button = AddButton(parent, std::move(name), place);
  auto& face = ShrinkingFace(button);
  // The plate is clear at rest and is there to be lit during a press. It is made before the icon,
  // which puts it earlier among the face's children.
  LightWhilePressed(button, Plate(face, Color::Clear(), Theme::kRound));
  Icon(face, icon);
  return button;
}

Button& RoundButton(SceneObject& parent, std::string name, const std::string& icon, const Place& place) {
  auto& button = AddButton(parent, std::move(name), place);
  // The disc lies on the shrinking face and the icon on the disc, so both shrink together.
  Icon(RimmedPlate(ShrinkingFace(button), Theme::kPanel, Theme::kRound).Object(), icon);
  return button;
}

Button& BackButton(SceneObject& screen, std::string name) {
  auto& button = CornerButton(screen, std::move(name), "back", Anchor::kTopLeft, kBackPosition);
  button.SetEscapeRole(EscapeRole::GoesBack);
  return button;
}

Button& CloseButton(SceneObject& card, std::string name) {
  auto& button = CornerButton(card, std::move(name), "close", Anchor::kTopRight, kClosePosition);
  // Scales the first image found in the button and not the button, which keeps the full size of
  // kIconPlace. This relies on IconButton having put an image there.
  button.Object().Find<Image>()->Object().SetScale(kCloseScale);
  button.SetEscapeRole(EscapeRole::Closes);
  return button;
}

// The card must already have a parent, because the new button becomes its sibling and fills that
// parent. As the first sibling it lies behind the card, so taps on the card do not count as taps
// outside.
Button& OutsideOf(SceneObject& card) {
  auto& outside = card.Parent()->AddChild("", Place::Fill());
  outside.SetSiblingIndex(0);
  return outside.Add<Button>();
}

Button& MenuButton(SceneObject& parent, std::string name, const std::string& icon, std::string text, Color ink) {
  auto& button = BlankButton(parent, std::move(name));
  Icon(button.Object(), icon, ink, IconAt(Anchor::kLeft, kMenuIconX));
  FittedText(button.Object(), "", std::move(text), Theme::kControl.In(ink).Left(),
             Place::Fill({.Left = kMenuTextX, .Right = kTextInset}));
  return button;
}

Button& TileButton(SceneObject& parent, std::string name, std::string title, std::string detail) {
  auto& button = AddButton(parent, std::move(name), Place::Centered({Theme::kContentWidth, kTileHeight}));
  auto& top = RaisedTop(button, Theme::kIvory, Theme::kIvoryEdge);
  // The title has to be made before the detail, because the first label of a button counts as its
  // text.
  Text(top, "", std::move(title), Theme::kHeading.In(Theme::kInk).Left(), Place::Fill(kTileTitle));
  FittedText(top, "", std::move(detail), Theme::kNote.In(Theme::kSoftInk).Left(), Place::Fill(kTileDetail));
  Icon(top, "forward", Theme::kAmberEdge, IconAt(Anchor::kRight, kTileArrowX));
  return button;
}

}  // namespace pelmar
