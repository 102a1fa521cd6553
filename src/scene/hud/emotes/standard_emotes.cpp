/*
 * Defines the built-in emotes as templates: a key, a display name and a function that builds the
 * visuals on a given Emote. Pictures and speech bubbles differ in what they draw, but both end in
 * Animate, which sets up entrance, hold and exit.
 */
#include "scene/hud/emotes/standard_emotes.h"

#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"
#include "services/emotes/emote.h"

namespace pelmar {
namespace {

constexpr Place kPicture{.Size = {168, 168}};
constexpr Place kBubble{.Size = {420, 124}};
constexpr Insets kBubbleText = Insets::Sides(36);
constexpr Place kTail{.Position = {0, 56}, .Size = {44, 44}};
constexpr float kTailCorner = 8;
constexpr float kTailDegrees = 45;

constexpr float kSwayDegrees = 8;
constexpr float kSwaySeconds = 0.16f;
/// With its entrance and exit, an emote is gone before the next of a queue comes.
constexpr float kHoldSeconds = 1;

// Leans one way, then the other, then back upright. For 8 degrees the targets are 8, -8 and 0, at
// 0.16 s each, or 0.48 s in all.
Tween Sway(SceneObject& object, float degrees) {
  const auto lean = [&](float to) { return Tween(kSwaySeconds, Ease::SineInOut).To(RotationOf(object), to); };
  return lean(degrees).Then(lean(-degrees)).Then(lean(0));
}

void Animate(Emote& emote, float swayDegrees) {
  auto& object = emote.Object();
  // Used both for an early hide and for the end of a full show, so OnHideEnd is called either way.
  // The plain exit under Otherwise does not call it.
  const Tween leave = PopOut(object).OnComplete([&emote] { emote.OnHideEnd(); });
  emote.Controller()
      .Layer()
      .When(Emote::kButtonGraphic, PopIn(object))
      .When(Emote::kHide, leave)
      .When(Emote::kShow, PopIn(object).Then(Sway(object, swayDegrees)).Wait(kHoldSeconds).Then(leave))
      .Otherwise(PopOut(object));
}

EmoteTemplate PictureEmote(const std::string& key, std::string displayName) {
  // The builder captures the key by copy, since it runs after this function has returned. The key
  // also names the art: "smile" uses "emotes/smile".
  return {key, std::move(displayName), [key](Emote& emote) {
            Art(emote.Object(), "emotes/" + key, kPicture);
            Animate(emote, kSwayDegrees);
          }};
}

void BuildSpeechBubble(Emote& emote) {
  // Turned by 45 degrees, the 44-unit square becomes a diamond about 62 across before rounding,
  // which forms the bubble's tail.
  Plate(emote.Object(), Theme::kMint, kTailCorner, kTail).Object().SetRotation(kTailDegrees);
  auto& bubble = Plate(emote.Object(), Theme::kMint, Theme::kPanelCorner, kBubble).Object();
  FittedText(bubble, "emote-text", emote.DisplayName(), Theme::kControl.In(Theme::kInk), Place::Fill(kBubbleText));
  // No sway, so the text stays upright. The three lean steps still take their time, which keeps
  // bubbles on screen as long as pictures.
  Animate(emote, 0);
}

EmoteTemplate TextEmote(std::string key, std::string text) {
  return {std::move(key), std::move(text), BuildSpeechBubble};
}

}  // namespace

EmoteLibrary StandardEmotes() {
  return {.libraryName = "Standard",
          .imageEmotes = {PictureEmote("smile", "Smile"), PictureEmote("laugh", "Laugh"), PictureEmote("cool", "Cool"),
                          PictureEmote("heart", "Heart"), PictureEmote("wow", "Wow"), PictureEmote("think", "Thinking"),
                          PictureEmote("sad", "Sad"), PictureEmote("angry", "Angry")},
          .textEmotes = {TextEmote("good_luck", "Good luck!"), TextEmote("nice_move", "Nice move!"),
                         TextEmote("thanks", "Thanks!"), TextEmote("oops", "Oops!"), TextEmote("so_close", "So close!"),
                         TextEmote("good_game", "Good game!")}};
}

}  // namespace pelmar
