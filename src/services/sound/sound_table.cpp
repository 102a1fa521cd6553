/*
 * Composes the game's sounds from short lists of notes and returns them by name. Run() spaces
 * notes out in time, and Chord() and Chimes() build on it. Because a note carries its own start,
 * operator+ can layer lists by simply joining them. The functions from Bones() to Menus() each
 * return one group, and SoundTable() merges the groups into one map.
 */
#include "services/sound/sound_table.h"

namespace pelmar {
namespace {

using enum Timbre;
using Notes = std::vector<Note>;
using Sounds = std::map<std::string, Sound>;

// Well under full scale, so that sounds that overlap do not clip either.
constexpr float kFaint = 0.12f;
constexpr float kSoft = 0.22f;
constexpr float kFull = 0.34f;

// Everything is in C major, so that sounds that overlap agree.
constexpr float C3 = 130.81f, G3 = 196.00f, A3 = 220.00f;
// Pitches are in hertz, with A4 at 440. An octave up doubles the pitch, so C4 at 261.63 gives C5
// at 523.25.
constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, F4 = 349.23f, G4 = 392.00f, A4 = 440.00f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.26f, G5 = 783.99f, A5 = 880.00f;
constexpr float C6 = 1046.50f, D6 = 1174.66f, E6 = 1318.51f, G6 = 1567.98f, A6 = 1760.00f, C7 = 2093.00f;

/// One note after another, `spacing` seconds apart.
Notes Run(Timbre voice, float spacing, float length, std::initializer_list<float> pitches, float start = 0) {
  // The start of a note comes from how many are already in the list: with a spacing of 0.075 the
  // third begins at 0.15. A length greater than the spacing makes neighbours overlap.
  Notes notes;
  for (float pitch : pitches)
    notes.push_back({voice, start + spacing * static_cast<float>(notes.size()), length, pitch});
  return notes;
}

Notes Chord(Timbre voice, float start, float length, std::initializer_list<float> pitches) {
  // A spacing of 0 gives the notes the same start. The gain below is 0.6 for each note, however
  // many the chord has.
  Notes notes = Run(voice, 0, length, pitches, start);
  for (Note& note : notes) note.Gain = 0.6f;
  return notes;
}

// The last value is a ratio and not the end pitch: 700 to 1800 is stored as about 2.57. Equal
// pitches give 1, a steady note. `from` must not be 0, as it is the divisor.
Notes Glide(Timbre voice, float length, float from, float to) { return {{voice, 0, length, from, 1, to / from}}; }

/// A bone meets the table: its click, the table's answer, and a small bounce.
Notes Clack(float pitch) {
  // Clack(1150) gives a click at 1150, an answer at 287.5 that starts with it but lasts longer,
  // and a bounce at 1322.5 after 0.035 seconds.
  return {{Wood, 0, 0.07f, pitch}, {Wood, 0, 0.12f, pitch / 4, 0.6f}, {Wood, 0.035f, 0.05f, pitch * 1.15f, 0.3f}};
}

// Each note lasts 0.5 seconds but the next starts after 0.075, so they ring into each other. Eight
// notes end at 1.025 seconds.
Notes Chimes(std::initializer_list<float> pitches) { return Run(Bell, 0.075f, 0.5f, pitches); }

// Does not shift the starts in `more`: to follow the first list rather than sound with it, its
// notes need later starts of their own.
Notes operator+(Notes notes, const Notes& more) {
  notes.insert(notes.end(), more.begin(), more.end());
  return notes;
}

// The opponent's bones use the same shapes at lower pitches, so the two sides can be told apart by
// ear.
Sounds Bones() {
  return {
      {"bone_to_board", {kFull, Clack(1150)}},
      {"bone_to_board_opponent", {kFull, Clack(900)}},
      {"bone_to_hand", {kSoft, Run(Wood, 0.04f, 0.05f, {1500, 1750})}},
      {"bone_to_hand_opponent", {kFaint, Run(Wood, 0.04f, 0.05f, {1100, 1250})}},
      {"bone_lift", {kFaint, Glide(Wood, 0.05f, 1300, 1900)}},
      {"bone_up", {kFaint, Glide(Air, 0.14f, 700, 1800) + Glide(Wood, 0.04f, 1400, 1500)}},
      {"hand_dealt", {kSoft, Run(Wood, 0.06f, 0.06f, {1200, 1450, 1300, 1600, 1380, 1700, 1520})}},
      {"wash",
       {kSoft, Glide(Air, 0.6f, 900, 500) + Run(Wood, 0.065f, 0.05f, {1500, 1050, 1350, 950, 1600, 1150, 1250})}},
      {"pass", {kFull, Run(Wood, 0.14f, 0.14f, {G3, G3})}},
      {"locked", {kFull, Run(Wood, 0.11f, 0.12f, {700, 420}) + Chord(Horn, 0.2f, 0.4f, {A3, E4})}},
  };
}

// Each five points add one note to the same climb, from two notes for 5 to eight for 35. In the
// victory fanfare the fifth horn note starts at 0.52 and lasts 0.16, so it ends at 0.68, just
// where both chords start. A change to the spacing or the length has to move the chords too.
Sounds Scores() {
  return {
      {"score_5", {kSoft, Chimes({C5, E5})}},
      {"score_10", {kSoft, Chimes({C5, E5, G5})}},
      {"score_15", {kSoft, Chimes({C5, E5, G5, C6})}},
      {"score_20", {kFull, Chimes({C5, E5, G5, C6, E6})}},
      {"score_25", {kFull, Chimes({C5, E5, G5, C6, E6, G6})}},
      {"score_30", {kFull, Chimes({C5, E5, G5, C6, E6, G6, A6})}},
      {"score_35", {kFull, Chimes({C5, E5, G5, C6, E6, G6, A6, C7})}},
      {"score_opponent", {kSoft, Chimes({A4, E4})}},
      {"round_won", {kFull, Run(Horn, 0.11f, 0.14f, {G4, C5}) + Chord(Bell, 0.22f, 0.7f, {C5, E5, G5})}},
      {"victory_fanfare",
       {kFull, Run(Horn, 0.13f, 0.16f, {G4, C5, E5, G5, E5}) + Chord(Horn, 0.68f, 0.9f, {C4, C5, E5, G5}) +
                   Chord(Bell, 0.68f, 1.1f, {C6, G6})}},
      {"loss_fanfare", {kSoft, Run(Horn, 0.26f, 0.32f, {G4, F4, D4}) + Chord(Horn, 0.8f, 0.9f, {A3, C4, E4})}},
  };
}

// The countdown sounds glide between equal pitches, which makes each a single steady note. In
// slow_mo the horn falls from 196 to about 65 hertz.
Sounds Cues() {
  return {
      {"your_turn", {kFull, Run(Bell, 0.13f, 0.6f, {G5, D6})}},
      {"countdown_low", {kSoft, Glide(Bell, 0.14f, E5, E5)}},
      {"countdown_high", {kFull, Glide(Bell, 0.14f, C6, C6)}},
      {"chime_1", {kSoft, Chord(Bell, 0, 0.5f, {C5, G5})}},
      {"chime_2", {kSoft, Chord(Bell, 0, 0.5f, {D5, A5})}},
      {"chime_3", {kFull, Chord(Bell, 0, 0.8f, {G5, C6, E6})}},
      {"swish_low", {kSoft, Glide(Air, 0.28f, 350, 900)}},
      {"swish_high", {kSoft, Glide(Air, 0.22f, 1000, 2800)}},
      {"slow_mo", {kSoft, Glide(Horn, 0.8f, G3, C3 / 2) + Glide(Air, 0.8f, 1200, 200)}},
      {"thud", {kFull, Glide(Wood, 0.35f, C3, C3 / 2)}},
      {"shimmer", {kFaint, Run(Bell, 0.045f, 0.35f, {C6, G6, E6, A6, G6, C7, A6, C7})}},
  };
}

// Opposite actions mirror each other: the picker opens from G4 to D5 and closes from D5 to G4, and
// the two notes for enabling are swapped for disabling.
Sounds Messages() {
  return {
      {"emote_picker_open", {kFaint, Glide(Bell, 0.12f, G4, D5)}},
      {"emote_picker_close", {kFaint, Glide(Bell, 0.12f, D5, G4)}},
      {"emotes_enabled", {kSoft, Run(Bell, 0.07f, 0.2f, {D5, A5})}},
      {"emotes_disabled", {kSoft, Run(Bell, 0.07f, 0.2f, {A5, D5})}},
      {"emote_rate_limit", {kSoft, Run(Horn, 0.13f, 0.1f, {A3, A3})}},
      {"emote_send", {kSoft, Glide(Bell, 0.16f, C5, C6)}},
      {"emote_receive", {kSoft, Glide(Bell, 0.1f, G4, G5) + Chord(Bell, 0.08f, 0.25f, {C6})}},
      {"chat_badge", {kSoft, Run(Bell, 0.09f, 0.25f, {E6, E6})}},
  };
}

// These names have no row in the standard haptic library. They are the ones listed in
// menu_sounds.h, and must be spelled the same there.
Sounds Menus() {
  return {
      {"maximize_008", {kFaint, Glide(Bell, 0.18f, C5, G5)}},
      {"minimize_008", {kFaint, Glide(Bell, 0.18f, G5, C5)}},
      {"maximize_006", {kFaint, Run(Bell, 0.05f, 0.16f, {E5, G5, C6})}},
      {"minimize_006", {kFaint, Run(Bell, 0.05f, 0.16f, {C6, G5, E5})}},
      {"switch_007", {kSoft, Run(Wood, 0.06f, 0.1f, {G5, C6})}},
      {"switch_005", {kSoft, Run(Wood, 0.04f, 0.05f, {A5, E6})}},
      {"switch_004", {kSoft, Run(Wood, 0.04f, 0.05f, {E6, A5})}},
      {"switch-button", {kSoft, Glide(Wood, 0.06f, D6, D6)}},
      {"special-click-sound-6", {kSoft, Glide(Wood, 0.06f, C6, C6) + Chord(Bell, 0, 0.15f, {G5})}},
      {"special-click-sound-6-low", {kSoft, Glide(Wood, 0.06f, C5, C5) + Chord(Bell, 0, 0.15f, {G4})}},
  };
}

}  // namespace

Sounds SoundTable() {
  Sounds sounds;
  // merge() keeps the sound already in the map when a name comes again, so a name repeated in a
  // later group would have no effect.
  for (const auto group : {Bones, Scores, Cues, Messages, Menus}) sounds.merge(group());
  return sounds;
}

}  // namespace pelmar
