/*
 * Ties each key to a sound name, to the lowest setting at which its haptic is felt, and to a clip.
 * Standard() builds the table, and GetEntryForKey() searches whichever rows the library was made
 * with. The rows hold no audio, just names that sound_table.cpp must define under the same
 * spelling.
 */
#include "services/sound/audio_haptic_library.h"

#include <algorithm>

namespace pelmar {
namespace {

using namespace std::chrono_literals;

// The rows share these five clips, so a change to one is felt under each key that uses it.
constexpr HapticClip kTick{0.35f, 15ms};
constexpr HapticClip kTap{0.6f, 30ms};
constexpr HapticClip kKnock{1.0f, 60ms, 30ms};
constexpr HapticClip kPurr{0.45f, 250ms, 150ms};
constexpr HapticClip kRumble{0.9f, 500ms, 350ms};

}  // namespace

AudioHapticLibrary AudioHapticLibrary::Standard() {
  using enum AudioHapticKey;
  using enum HapticsFrequency;
  // The score rows change clip as the points climb: a tap for 5 and 10, a knock for 15 and 20, a
  // purr for 25 and 30, a rumble for 35. YourTurn is the one row marked TurnOnly, so it is all
  // that is felt at that setting.
  return AudioHapticLibrary({
      {BoneToBoard, "bone_to_board", Default, kTap},
      {BoneToHand, "bone_to_hand", Default, kTick},
      {BoneUp, "bone_up", Verbose, kTick},
      {BoneLift, "bone_lift", Default, kTick},
      {HandDealt, "hand_dealt", Verbose, kPurr},
      {Locked, "locked", Default, kKnock},
      {Pass, "pass", Default, kTap},
      {RoundWon, "round_won", Default, kPurr},
      {Score5, "score_5", Default, kTap},
      {Score10, "score_10", Default, kTap},
      {Score15, "score_15", Default, kKnock},
      {Score20, "score_20", Default, kKnock},
      {Score25, "score_25", Default, kPurr},
      {Score30, "score_30", Default, kPurr},
      {Score35, "score_35", Default, kRumble},
      {ScoreOpponent, "score_opponent", Verbose, kTap},
      {Wash, "wash", Verbose, kPurr},
      {BoneToBoardOpponent, "bone_to_board_opponent", Verbose, kTap},
      {BoneToHandOpponent, "bone_to_hand_opponent", Verbose, kTick},
      {CountdownLow, "countdown_low", Default, kTick},
      {CountdownHigh, "countdown_high", Default, kTap},
      {Chime1, "chime_1", Verbose, kTick},
      {Chime2, "chime_2", Verbose, kTick},
      {Chime3, "chime_3", Default, kTap},
      {LossFanfare, "loss_fanfare", Default, kPurr},
      {SlowMo, "slow_mo", Verbose, kPurr},
      {SwishHigh, "swish_high", Verbose, kTick},
      {SwishLow, "swish_low", Verbose, kTick},
      {Thud, "thud", Default, kKnock},
      {VictoryFanfare, "victory_fanfare", Default, kRumble},
      {YourTurn, "your_turn", TurnOnly, kKnock},
      {Shimmer, "shimmer", Verbose, kPurr},
      {EmotesDisabled, "emotes_disabled", Verbose, kTick},
      {EmotePickerOpen, "emote_picker_open", Verbose, kTick},
      {EmotePickerClose, "emote_picker_close", Verbose, kTick},
      {EmoteRateLimit, "emote_rate_limit", Default, kKnock},
      {EmoteReceive, "emote_receive", Default, kTap},
      {EmoteSend, "emote_send", Verbose, kTick},
      {EmotesEnabled, "emotes_enabled", Verbose, kTick},
      {ChatBadge, "chat_badge", Default, kTap},
  });
}

Option<AudioHapticEntry> AudioHapticLibrary::GetEntryForKey(AudioHapticKey key) const {
  // The rows are searched in order, so if a key had two, the first would win.
  const auto entry = std::ranges::find(_entries, key, &AudioHapticEntry::key);
  // In the standard table this is the result for None, which has no row.
  if (entry == _entries.end()) return Nothing;
  return *entry;
}

}  // namespace pelmar
