/*
 * Turns a moment of the game into a banner text and a sound cue, both taken from one table, and
 * shows the banner through the modal. For a moment that concerns one player, it also measures that
 * player's hand and the bones on the board, which the modal receives as hints for placing the
 * callout. The modal's completion event ends the animation.
 */
#include "scene/animations/hud/juicebox_animation.h"

#include "scene/hud/banners/juice_box_modal.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

struct Callout {
  // The defaults serve callouts that set less: Play Again has text but no cue, and None has
  // neither.
  const char* Text = "";
  AudioHapticKey Cue = AudioHapticKey::None;
};

Callout CalloutFor(JuiceboxType type) {
  switch (type) {
    case JuiceboxType::Pass:
      return {"Pass!", AudioHapticKey::Pass};
    case JuiceboxType::NewRound:
      return {"New Round", AudioHapticKey::Wash};
    case JuiceboxType::PlayAgain:
      return {"Play Again"};
    case JuiceboxType::Pelmar:
      return {"Pelmar!", AudioHapticKey::RoundWon};
    case JuiceboxType::Locked:
      return {"Locked!", AudioHapticKey::Locked};
    default:
      return {};
  }
}

/// Clear of the board.
CalloutSpot BesideTheHandOf(const GameViewRefs& views, bool isGoodGuy) {
  const SceneObject& hand = isGoodGuy ? views.PlayerHand().Object() : views.OpponentHand();
  std::vector<Rect> board;
  for (const BoneView* bone : views.BoneViews().Values()) {
    if (bone->IsChildOf(views.BoardView().BoneParent())) board.push_back(bone->Object().WorldBounds());
  }
  return {
      .Beside = {hand.WorldBounds()}, .InSight = std::move(board), .Room = views.BoardView().Object().WorldBounds()};
}

}  // namespace

std::string JuiceboxAnimation::GetText() const { return CalloutFor(_type).Text; }

AudioHapticKey JuiceboxAnimation::GetAudioHapticKey() const { return CalloutFor(_type).Cue; }

void JuiceboxAnimation::Run(GameViewRefs& gameViewRefs) {
  _juiceBoxModal = gameViewRefs.JuiceBoxModal();
  _subscriptions += _juiceBoxModal->AnimationCompleted.Subscribe(Completion());
  AudioHaptics::Play(GetAudioHapticKey());
  // The test is whether a player was given, not which one: an option holding false still places
  // the banner, by the opponent's hand.
  _juiceBoxModal->Show(GetText(), _isGoodGuy ? Something(BesideTheHandOf(gameViewRefs, *_isGoodGuy)) : Nothing);
}

void JuiceboxAnimation::OnCancel() {
  if (_juiceBoxModal) _juiceBoxModal->Hide();
}

}  // namespace pelmar
