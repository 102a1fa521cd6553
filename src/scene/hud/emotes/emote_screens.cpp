/*
 * Builds the emote drawer, the two spots where the players' emotes appear, and the corner buttons
 * for emotes and chat. Each builder creates the scene objects, ties their motion to animator flags
 * that the component classes set, and hands the objects to the component by reference. The emotes
 * button needs a finished EmotesPicker, so BuildEmotesPicker has to run before BuildEmotesButton.
 */
#include "scene/hud/emotes/emote_screens.h"

#include <fmt/format.h>

#include "platform/ui/scene/injection.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/hud/emotes/chat_button.h"
#include "scene/hud/emotes/emote_button.h"
#include "scene/hud/emotes/emotes_picker.h"
#include "scene/hud/emotes/emotes_picker_button.h"
#include "scene/hud/emotes/standard_emotes.h"
#include "scene/hud/hud.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/numbered_badge.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/press_feedback.h"
#include "scene/widgets/text.h"
#include "services/emotes/player_emote_ui.h"

namespace pelmar {
namespace {

constexpr Vec2 kCornerButtonPosition{110, 420};

/// Under the banners, one of which answers a refused emote.
constexpr int kDrawerDepth = ModalDepth::kBanner - 1;
constexpr Vec2 kDrawerPosition{0, 36};
constexpr float kDrawerWidth = 1008;
constexpr float kDrawerPadding = 44;
constexpr Vec2 kDrawerTravel{0, -500};
constexpr float kHeaderHeight = 80;
constexpr Vec2 kSwitchPosition{84, -80};
constexpr float kSwitchedOffAlpha = 0.35f;

// Eight pictures at four to a row make two rows, and six texts at two to a row make three.
// StandardEmotes fills both grids exactly. With fewer emotes the surplus buttons are disabled, and
// with more the extra emotes get no button.
constexpr int kPictureButtons = 8;
constexpr int kPicturesInRow = 4;
constexpr float kPictureRowHeight = 180;
constexpr int kTextButtons = 6;
constexpr int kTextsInRow = 2;

/// Just below the middle of each player's panel.
constexpr Vec2 kPlayerEmoteAnchor{0.25f, 1};
constexpr Vec2 kOpponentEmoteAnchor{0.75f, 1};
constexpr Vec2 kEmotePosition{0, -420};

EmoteButton& PictureButton(SceneObject& row, std::string name) {
  auto& button = row.AddChild(std::move(name)).Add<Button>();
  auto& face = button.Object().AddChild("face", Place::Fill());
  ShrinkWhilePressed(button, face);
  // The component sits on the face and not on the button, because SetImageEmoteButton destroys all
  // the children of its own object before it adds the picture.
  return face.Add<EmoteButton>(button);
}

EmoteButton& TextButton(SceneObject& row, std::string name) {
  auto& button = QuietButton(row, std::move(name), "");
  // Here the component shares the button's own object, whose label must stay: SetTextEmoteButton
  // rewrites the label and destroys nothing.
  return button.Object().Add<EmoteButton>(button, button.Object().Find<Label>());
}

struct Grid {
  // Used for the object names alone. The text grid starts at 8, so its buttons are emote-8 to
  // emote-13, after the pictures' emote-0 to emote-7.
  int FirstNumber;
  int Count;
  int InRow;
  float RowHeight;
};

std::vector<EmoteButton*> Buttons(SceneObject& column, const Grid& grid,
                                  EmoteButton& (*make)(SceneObject&, std::string)) {
  std::vector<EmoteButton*> buttons;
  SceneObject* row = nullptr;
  for (int index = 0; index < grid.Count; ++index) {
    // A row is opened at each multiple of InRow: with four to a row, at index 0 and index 4. Index
    // 0 always opens one, so the pointer is set before it is used.
    if (index % grid.InRow == 0) row = &Row(column, grid.RowHeight);
    buttons.push_back(&make(*row, fmt::format("emote-{}", grid.FirstNumber + index)));
  }
  return buttons;
}

PlayerEmoteUI& EmoteDisplay(SceneObject& match, bool isOpponent) {
  auto& display = match.AddChild("emote-display",
                                 Place::At(isOpponent ? kOpponentEmoteAnchor : kPlayerEmoteAnchor, kEmotePosition, {}));
  display.Add<SortingGroup>(SortingLayer::kModals, kDrawerDepth);
  return display.Add<PlayerEmoteUI>(isOpponent);
}

SceneObject& DrawerCard(SceneObject& holder, Animator& animator) {
  auto& card = Card(Scrim(holder), Place::Pinned(Anchor::kBottom, kDrawerPosition, {kDrawerWidth, 0}), kDrawerPadding);
  Text(card, "", "Emotes", Theme::kControl, Place::Centered({0, kHeaderHeight}));
  PopWith(animator, EmotesPicker::kMuted,
          Text(card, "emotes-muted", "You have muted this opponent.", Theme::kNote).Object());
  // The fade goes to the card's parent and the slide to the card alone, so the backdrop stays in
  // place while the card travels.
  FadeWith(animator, EmotesPicker::kDrawerOpen, *card.Parent());
  SlideWith(animator, EmotesPicker::kDrawerOpen, card, kDrawerTravel);
  return card;
}

SceneObject& ButtonColumn(SceneObject& card, Animator& animator) {
  auto& column = Column(card);
  const auto fade = [&](float alpha) { return Tween(Theme::kEaseOutSeconds).To(AlphaOf(column), alpha); };
  // Only the opacity follows the switch. A tap on a faint button is still answered, by
  // ShowPlayerEmote with the message for disabled emotes.
  animator.Layer().When(EmotesPicker::kEnabled, fade(1)).Otherwise(fade(kSwitchedOffAlpha));
  return column;
}

Button& SwitchFace(SceneObject& card, std::string name, const std::string& icon) {
  // Both switch faces get the same position, and SetEmotesIconState keeps exactly one of them
  // active.
  auto& button = IconButton(card, std::move(name), icon, Place::At(Anchor::kTopLeft, kSwitchPosition, kIconPlace.Size));
  button.Object().Add<Unstacked>();
  return button;
}

/// A round button in a lower corner of the board.
Button& RoundCornerButton(SceneObject& parent, std::string name, Vec2 corner) {
  // The offset is written for the left corner, and the right corner mirrors its x: (110, 420)
  // becomes (-110, 420).
  const Vec2 position = kCornerButtonPosition * Vec2(corner == Anchor::kBottomLeft ? 1 : -1, 1);
  auto& button = RoundButton(parent, name, name, Place::At(corner, position, kIconPlace.Size));
  button.Object().Add<SortingGroup>(SortingLayer::kOpponentsHand);
  return button;
}

}  // namespace

EmotesPicker& BuildEmotesPicker(SceneObject& scene, SceneObject& match, JuiceBoxModal& juiceBox) {
  auto& holder = scene.AddChild("emote-drawer", Place::Fill());
  holder.Add<SortingGroup>(SortingLayer::kModals, kDrawerDepth);
  auto& animator = holder.Add<Animator>();
  auto& card = DrawerCard(holder, animator);
  auto& column = ButtonColumn(card, animator);
  auto& switchOn = SwitchFace(card, "emotes-on", "emotes");
  auto& switchOff = SwitchFace(card, "emotes-off", "emotes_off");
  // Braced initialisers are evaluated left to right, so the picture rows enter the column before
  // the text rows. Keep that order if the views are rearranged.
  auto& picker = holder.Add<EmotesPicker>(
      animator, StandardEmotes(),
      EmotesPicker::Views{Buttons(column, {0, kPictureButtons, kPicturesInRow, kPictureRowHeight}, PictureButton),
                          Buttons(column, {kPictureButtons, kTextButtons, kTextsInRow, Theme::kTouchSize}, TextButton),
                          EmoteDisplay(match, /*isOpponent=*/false), EmoteDisplay(match, /*isOpponent=*/true), juiceBox,
                          switchOn.Object(), switchOff.Object()});
  // One toggle serves both faces, since it flips whatever the present state is.
  for (Button* face : {&switchOn, &switchOff}) face->OnClick(picker, &EmotesPicker::ToggleEmotesEnabled);
  // The close button and a tap outside the card both count as closing by hand, so both play the
  // closing sound.
  for (Button* way : {&CloseButton(card, "close-emotes"), &OutsideOf(card)})
    way->OnClick([&picker] { picker.HideEmoteDrawer(/*manualClose=*/true); });
  return picker;
}

EmotesPickerButton& BuildEmotesButton(SceneObject& parent, EmotesPicker& picker) {
  auto& button = RoundCornerButton(parent, "emotes", Anchor::kBottomRight);
  auto& animator = button.Object().Add<Animator>();
  PopWith(animator, EmotesPickerButton::ShowAnimKey, button.Object());
  return InjectFromScene(button.Object().Add<EmotesPickerButton>(button, animator, picker));
}

ChatButton& BuildChatButton(SceneObject& parent) {
  auto& button = RoundCornerButton(parent, "chat", Anchor::kBottomLeft);
  auto& object = button.Object();
  auto& animator = object.Add<Animator>();
  // Created before the animator states below, whose callbacks capture it. Both callbacks run at
  // the start of their motion, so the badge is filled as the button enters and left alone as soon
  // as it begins to leave.
  auto& chat = object.Add<ChatButton>(button, animator, BuildNumberedBadge(object, "chat-badge"));
  animator.Layer()
      .When(ChatButton::ShowAnimKey, PopIn(object).OnStart([&chat] { chat.OnChatShown(); }))
      .Otherwise(PopOut(object).OnStart([&chat] { chat.OnChatHidden(); }));
  return InjectFromScene(chat);
}

}  // namespace pelmar
