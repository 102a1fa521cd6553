#include "scene/hud/scenery/game_over_card.h"

#include "scene/hud/game_over/game_over_modal.h"
#include "scene/hud/hud.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

using Modal = GameOverModal;
using Actions = GameOverModalActions;

constexpr float kTitleHeight = 140;
constexpr float kSideHeight = 430;
constexpr Vec2 kAvatarSize{200, 200};
constexpr float kAvatarY = -124;
constexpr float kNameY = -272;
constexpr float kScoreY = -372;
constexpr TextLook kFinalScoreLook{112, Theme::kIvory};
constexpr Vec2 kSharePosition{80, -80};
constexpr float kMutedAlpha = 0.5f;

// The show, in seconds from its start.
constexpr float kTitleLandsAt = 0.42f;
constexpr float kShownAt = 0.95f;
/// So that the close button is all there, and no sooner to be pressed, as the show ends.
constexpr float kCloseFadesInAt = kShownAt - Theme::kEaseInSeconds;
constexpr float kActionRoomHeight = Theme::kPrimaryHeight + Theme::kGap;

struct GameOverCard {
  SceneObject& Card;
  Label& Title;
  Button& Close;
  SceneObject& ActionRoom;
  Modal::Parts Parts;
};

Property<float> HeightOf(SceneObject& object) {
  return {object, [&object] { return object.Size().y; }, [&object](float height) { object.SetHeight(height); }};
}

Modal::Side BuildSide(SceneObject& row, const std::string& name) {
  SceneObject& side = row.AddChild("side");
  const auto line = [](float y, const TextLook& look) { return Place::Across(Anchor::kTop, y, look.Size); };
  return {Avatar(side, Place::At(Anchor::kTop, {0, kAvatarY}, kAvatarSize)),
          Text(side, "result-" + name + "-name", "", Theme::kBody.In(Theme::kMint), line(kNameY, Theme::kBody)),
          FittedText(side, "result-" + name + "-score", "", kFinalScoreLook, line(kScoreY, kFinalScoreLook))};
}

/// The buttons come with the card, which has room for them only when it offers them: it has no gap without them, and
/// does not change its size while it is seen. Going, they leave their room for the card's own exit.
void ShowWithCard(Animator& animator, SceneObject& room, SceneObject& row) {
  animator.Layer()
      .When(Actions::kShow, Tween()
                                .Set(HeightOf(room), kActionRoomHeight)
                                .Set(ActiveOf(row), true)
                                .Set(AlphaOf(row), 1)
                                .Set(TakesTouchesOf(row), true))
      .Otherwise(FadeOut(row));
}

Tween Offer(const Actions::Parts& buttons, bool isBlitz, bool isHosted) {
  return Tween()
      .Set(ActiveOf(buttons.RematchButton.Object()), !isBlitz)
      .Set(ActiveOf(buttons.DeclineButton.Object()), !isBlitz && isHosted)
      .Set(ActiveOf(buttons.BlitzRematchButton.Object()), isBlitz);
}

Actions& BuildActions(SceneObject& sheet, SceneObject& room, const HudOptions& options) {
  SceneObject& row = Row(room);
  row.SetPlace(Place::Across(Anchor::kBottom, Theme::kPrimaryHeight / 2, Theme::kPrimaryHeight));
  SceneObject& owner = sheet.AddChild("actions");
  Button& decline = QuietButton(row, "decline", "No thanks");
  const Actions::Parts parts{owner.Add<Animator>(), PrimaryButton(row, "rematch", "Rematch"), decline,
                             PrimaryButton(row, "play-again", "Play Again")};
  ShowWithCard(parts.Animator, room, row);
  parts.Animator.Layer()
      .When({AnimatorCondition{Actions::kMatchType, Actions::kCasualActions}},
            Offer(parts, /*isBlitz=*/false, options.IsHosted))
      .When({AnimatorCondition{Actions::kMatchType, Actions::kBlitzActions}},
            Offer(parts, /*isBlitz=*/true, options.IsHosted));
  return options.AddGameOverActions(owner, parts);
}

Button& BuildShareButton(SceneObject& card) {
  auto& share = IconButton(card, "share", "share", Place::At(Anchor::kTopLeft, kSharePosition, kIconPlace.Size));
  share.Object().Add<Unstacked>();
  return share;
}

GameOverCard BuildCard(SceneObject& sheet, PlayerUIManager& players, const HudOptions& options) {
  SceneObject& card = Card(Scrim(sheet));
  auto& title =
      Text(card.AddChild("title", Place::Centered({0, kTitleHeight})), "outcome", "", Theme::kBanner, Place::Fill());
  auto& status = FittedText(card, "status", "", Theme::kControl, LineOf(Theme::kControl));
  SceneObject& sides = Row(card, kSideHeight);
  const Modal::Side player = BuildSide(sides, "player"), opponent = BuildSide(sides, "opponent");
  SceneObject& room = card.AddChild("action-room");
  Actions& actions = BuildActions(sheet, room, options);
  return {card,
          title,
          CloseButton(card, "close"),
          room,
          {sheet.Add<Animator>(), actions, players, status, BuildShareButton(card), player, opponent}};
}

void DressFor(const GameOverCard& card, bool won) {
  card.Title.SetText(won ? "Victory" : "Defeat");
  card.Title.SetColor(won ? Theme::kAmber : Theme::kCoral);
  card.Parts.Player.ScoreLabel.SetColor(won ? Theme::kAmber : Theme::kIvory);
  card.Parts.Opponent.ScoreLabel.SetColor(won ? Theme::kIvory : Theme::kAmber);
  card.Parts.Players.ShowResultStamp(won);
}

/// The card comes whole: its title, scores and buttons are all in place at its first frame, and the buttons that it
/// offers answer from then on. The close button waits for the end of the show, since closing the modal any sooner
/// would leave the queue waiting; it fades in, as it comes after the card. Unseen, it is still there, so that the
/// Escape key waits for it too rather than leave the table.
Tween Reveal(const GameOverCard& card, Modal& modal, bool won, bool isHosted) {
  SceneObject &close = card.Close.Object(), &share = card.Parts.ShareButton.Object();
  return ModalIn(card.Card)
      .OnStart([card, &modal, won] {
        DressFor(card, won);
        modal.StartingShowStateAnimation();
        modal.ShowActionButtons();
        card.ActionRoom.SetHeight(card.Parts.Actions.IsShowing() ? kActionRoomHeight : 0);
      })
      .Set(AlphaOf(close), 0)
      .At(kTitleLandsAt,
          [&modal, won] {
            modal.PlayThudSound();
            won ? modal.PlayShimmerSound() : modal.PlaySlowMoSound();
          })
      .Insert(kCloseFadesInAt, FadeIn(close).Set(TakesTouchesOf(close), false))
      .Insert(kShownAt, Tween().Set(TakesTouchesOf(close), true).Set(ActiveOf(share), isHosted))
      .OnComplete([&modal] { modal.FinishedShowingAnimation(); });
}

void Animate(const GameOverCard& card, Modal& modal, bool isHosted) {
  Animator& animator = card.Parts.Animator;
  animator.Layer()
      .When({{Modal::kShow, true}, {Modal::kOutcome, true}}, Reveal(card, modal, /*won=*/true, isHosted))
      .When(Modal::kShow, Reveal(card, modal, /*won=*/false, isHosted))
      .Otherwise(ModalOut(card.Card).OnStart([&modal] { modal.HideActionButtons(); }));
  const auto portrait = AlphaOf(card.Parts.Opponent.Avatar.Object());
  animator.Layer().When(Modal::kMuted, Tween().Set(portrait, kMutedAlpha)).Otherwise(Tween().Set(portrait, 1));
}

}  // namespace

GameOverModal& BuildGameOverCard(SceneObject& sheet, PlayerUIManager& players, const HudOptions& options) {
  const GameOverCard card = BuildCard(sheet, players, options);
  auto& modal = sheet.Add<GameOverModal>(card.Parts);
  card.Close.OnClick(modal, &Modal::HandleClose);
  Animate(card, modal, options.IsHosted);
  return modal;
}

}  // namespace pelmar
