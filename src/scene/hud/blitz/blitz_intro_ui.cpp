/*
 * Plays the intro banner by setting triggers on its animator, while names and pictures are filled
 * in separately. `_isPlaying` guards against a second start and is cleared by a timer or by Hide,
 * not by the end of the animation.
 */
#include "scene/hud/blitz/blitz_intro_ui.h"

#include "match/current_match.h"
#include "scene/hud/players/avatar_loading.h"
#include "scene/widgets/multiple_text.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

/// Gives the pictures a moment to arrive.
constexpr TimeSpan kLeadIn = 200ms;
constexpr TimeSpan kPlayingTime = 3000ms;

}  // namespace

bool BlitzIntroUI::Show() {
  if (std::exchange(_isPlaying, true)) return false;
  Introduce(_player, _currentMatch->PlayerName(), _currentMatch->FetchPlayerAvatar());
  Introduce(_opponent, _currentMatch->OpponentName(), _currentMatch->FetchOpponentAvatar());
  _tasks.Start(PlaySequence());
  return true;
}

void BlitzIntroUI::Hide() {
  _isPlaying = false;
  // Without this, a Hide during the 200 ms lead-in would be followed by the show trigger. It also
  // stops the old sequence from clearing `_isPlaying` under a newer one.
  _tasks.CancelAll();
  _animator.ResetTrigger(kShowKey);
  _animator.SetTrigger(kHideKey);
}

void BlitzIntroUI::Introduce(const Contestant& contestant, const std::string& name, Task<Sprite> avatar) {
  contestant.NameText.SetText(name);
  // The name shows at once; a slow picture does not hold up the banner.
  _tasks.Start(ShowWhenFetched(std::move(avatar), contestant.Avatar));
}

Task<> BlitzIntroUI::PlaySequence() {
  auto leadIn = DelayRealtime(kLeadIn);
  co_await leadIn;
  _animator.ResetTrigger(kHideKey);
  _animator.SetTrigger(kShowKey);
  auto playing = DelayRealtime(kPlayingTime);
  co_await playing;
  // Reached about 3.2 s after Show: 200 ms of lead-in and 3000 ms of playing.
  _isPlaying = false;
}

void BlitzIntroUI::PlayChime1() { AudioHaptics::Play(AudioHapticKey::Chime1); }
void BlitzIntroUI::PlayChime2() { AudioHaptics::Play(AudioHapticKey::Chime2); }
void BlitzIntroUI::PlayChime3() { AudioHaptics::Play(AudioHapticKey::Chime3); }
void BlitzIntroUI::PlaySwishLow() { AudioHaptics::Play(AudioHapticKey::SwishLow); }
void BlitzIntroUI::PlaySwishHigh() { AudioHaptics::Play(AudioHapticKey::SwishHigh); }

}  // namespace pelmar
