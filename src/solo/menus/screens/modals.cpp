/*
 * Builds the solo edition's three modals, each from the same parts. Question makes a holder that
 * fills the parent, puts an Animator, a card and the modal's component on it, and ties the card to
 * a flag of that Animator. Each builder then adds its buttons to the card and binds their taps to
 * the component. The exit and bridge modals also pass through InjectFromScene before they are
 * returned; the continue modal is returned as it is.
 */
#include "solo/menus/screens/modals.h"

#include "platform/ui/scene/injection.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/hud/hud.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"
#include "solo/menus/continue_game_modal.h"
#include "solo/menus/exit_game_modal.h"
#include "solo/menus/solo_bridge.h"

namespace pelmar {
namespace {

constexpr float kGuestSize = 180;

/// A card with its title and a line of explanation, and the component that opens it by `flag`.
template <class Modal>
std::pair<Modal&, SceneObject&> Question(SceneObject& parent, const char* flag, std::string title,
                                         std::string explanation) {
  // Each modal gets an Animator of its own, so the continue and exit modals can both use
  // GenericModal::kIsOpen without opening each other.
  auto& holder = parent.AddChild("modal", Place::Fill());
  auto& animator = holder.Add<Animator>();
  auto& card = ModalCard(holder, std::move(title));
  Paragraph(card, "", std::move(explanation), Theme::kBody.In(Theme::kMint));
  Spacer(card, 0);
  OpenModalWith(animator, flag, card);
  // The pair holds references, so the names that the builders unpack stand for the component and
  // the card themselves, not for copies.
  return {holder.Add<Modal>(animator), card};
}

void AddGuests(SceneObject& card) {
  auto& guests = Cluster(card, kGuestSize);
  // Question has already filled the card with its title and text, so the new row starts out last.
  // Index 1, counted from 0, moves it to just after the card's first child.
  guests.SetSiblingIndex(1);
  for (const char* face : {"emotes/smile", "emotes/cool", "emotes/laugh"})
    Art(guests, face, Place::Centered(Vec2(kGuestSize)));
}

}  // namespace

ContinueGameModal& BuildContinueModal(SceneObject& parent) {
  auto [modal, card] = Question<ContinueGameModal>(parent, GenericModal::kIsOpen, "Continue your game?",
                                                   "You left a game unfinished.\nStarting a new one replaces it.");
  PrimaryButton(card, "continue", "Continue").OnClick(modal, &ContinueGameModal::OnContinueGameClicked);
  QuietButton(card, "delete", "Delete it").OnClick(modal, &ContinueGameModal::OnDeleteGameClicked);
  CloseButton(card, "not-now").OnClick(modal, &ContinueGameModal::CloseModal);
  return modal;
}

ExitGameModal& BuildExitModal(SceneObject& parent) {
  auto [modal, card] = Question<ExitGameModal>(parent, GenericModal::kIsOpen, "Leave the table?",
                                               "Every move is saved: a game that\nis not over will wait for you.");
  // The group sits on the holder, so the whole modal is sorted as one.
  modal.Object().Add<SortingGroup>(SortingLayer::kModals, ModalDepth::kMenu);
  // One tap reaches both handlers: the first leaves the game, the second dismisses the modal.
  PrimaryButton(card, "confirm-exit", "Leave")
      .OnClick(modal, &ExitGameModal::OnExitGameClicked)
      .OnClick(modal, &ExitGameModal::Dismiss);
  // The escape role belongs to this button, so escaping means staying and can't end the match by
  // accident.
  QuietButton(card, "cancel-exit", "Stay").OnClick(modal, &ExitGameModal::CloseModal).SetEscapeRole(EscapeRole::Closes);
  LinkButton(card, "get-multiplayer", "Play against friends").OnClick(modal, &ExitGameModal::OnMultiplayerClicked);
  OutsideOf(card).OnClick(modal, &ExitGameModal::CloseModal);
  return InjectFromScene(modal);
}

SoloBridge& BuildBridgeModal(SceneObject& parent) {
  auto [bridge, card] = Question<SoloBridge>(parent, SoloBridge::kIsBridgeOpen, "Play with friends",
                                             "Take turns at your own pace, or race the clock in a blitz match.");
  AddGuests(card);
  // Captures the component by reference, so the handler still works after this function has
  // returned. Both ways of closing share it and therefore play the same closing sound.
  const auto close = [&modal = bridge] { modal.ToggleBridgeModal(false); };
  PrimaryButton(card, "get-multiplayer", "Get multiplayer").OnClick(bridge, &SoloBridge::OnMultiplayerClicked);
  CloseButton(card, "close-bridge").OnClick(close);
  OutsideOf(card).OnClick(close);
  return InjectFromScene(bridge);
}

}  // namespace pelmar
