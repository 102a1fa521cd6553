/*
 * Shows a play's score on the heads-up display, sounds a cue and lights up the scoring bones.
 * `Run` starts all three without waiting between them, but the highlights decide when the
 * animation completes: the display is given no completion callback. The board's bones are sorted
 * into counted and uncounted first, so that the announcement knows what to leave in sight.
 */
#include "scene/animations/scoring/player_scored_animation.h"

#include <algorithm>
#include <array>

#include "scene/hud/players/player_ui_manager.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr std::array kScoreCues{std::pair(5, AudioHapticKey::Score5),   std::pair(10, AudioHapticKey::Score10),
                                std::pair(15, AudioHapticKey::Score15), std::pair(20, AudioHapticKey::Score20),
                                std::pair(25, AudioHapticKey::Score25), std::pair(30, AudioHapticKey::Score30),
                                std::pair(35, AudioHapticKey::Score35)};

/// A bone view lights up once, and reports once: a state from another device may hold one bone at two ends.
std::vector<Head> OneHeadEachBone(const std::vector<Head>& heads) {
  // The first head of a bone wins, and the order is kept.
  std::vector<Head> kept;
  for (const Head& head : heads) {
    if (std::ranges::none_of(kept, [&head](const Head& other) { return other.Bone == head.Bone; }))
      kept.push_back(head);
  }
  return kept;
}

}  // namespace

void PlayerScoredAnimation::Run(GameViewRefs& gameViewRefs) {
  const std::vector<Head> heads = OneHeadEachBone(Data().Board.ListOfScoringHeads());
  std::vector<Rect> counted, uncounted;
  Data().Board.ForEachBone([&](Bone bone, BranchSide, int) {
    const bool isCounted = std::ranges::any_of(heads, [bone](const Head& head) { return head.Bone == bone; });
    (isCounted ? counted : uncounted).push_back(gameViewRefs.BoneViews()[bone].Object().WorldBounds());
  });
  gameViewRefs.PlayerUIManager().ShowScoringAnimation({.score = Data().MostRecentScore,
                                                       .didGoodGuyScore = _isGoodGuy,
                                                       .counted = std::move(counted),
                                                       .uncounted = std::move(uncounted),
                                                       .room = gameViewRefs.BoardView().Object().WorldBounds()});
  AudioHaptics::Play(GetAudioHapticKey());
  AnimateScoringHeads(Completion());
}

AudioHapticKey PlayerScoredAnimation::GetAudioHapticKey() const {
  if (!_isGoodGuy) return AudioHapticKey::ScoreOpponent;
  // A score without a row of its own, such as 40, falls through to `None`.
  for (const auto& [score, cue] : kScoreCues) {
    if (score == _score) return cue;
  }
  return AudioHapticKey::None;
}

void PlayerScoredAnimation::AnimateScoringHeads(const std::function<void()>& completion) {
  const std::vector<Head> scoring = Data().Board.ListOfScoringHeads();
  // Judged before the doubles are dropped, since a lone bone that scores with both ends has just
  // one head left afterwards.
  const bool isOneBone = scoring.size() == 2 && scoring[0].Bone == scoring[1].Bone;
  const std::vector<Head> heads = OneHeadEachBone(scoring);
  // With nothing to light up, no highlight would report and the countdown would never complete the
  // animation.
  if (heads.empty()) return completion();
  // The full count is set before the first highlight starts, so one that reports at once can't
  // bring it to zero early.
  _highlightsLeft = heads.size();
  const auto countDown = WhileRunning([this, completion] {
    if (--_highlightsLeft == 0) completion();
  });
  for (const Head& head : heads) Views().BoneViews()[head.Bone].HighlightValue(head.Value, isOneBone, countDown);
}

void PlayerScoredAnimation::OnCancel() {
  Views().PlayerUIManager().CancelScoringAnimation();
  for (const Head& head : Data().Board.ListOfScoringHeads()) Views().BoneViews()[head.Bone].CancelHighlight();
}

}  // namespace pelmar
