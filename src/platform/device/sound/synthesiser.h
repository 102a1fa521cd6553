#pragma once

/// \file
/// Makes a sound's samples from a few notes.

#include <cstdint>
#include <vector>

namespace pelmar {

/// What a note is played on: its overtones and its envelope.
enum class Timbre {
  Wood,  ///< A knock that dies at once.
  Bell,  ///< Struck, and rings out.
  Horn,  ///< Warm, and held for its length.
  Air,   ///< A breath of noise around the pitch, which swells and fades.
};

struct Note {
  Timbre Voice;
  float Start;   ///< Seconds into the sound.
  float Length;  ///< Seconds.
  float Pitch;   ///< Hertz.
  float Gain = 1;
  float Bend = 1;  ///< The pitch glides to this multiple of itself.
};

struct Sound {
  float Loudness;  ///< The highest sample as a share of full scale, however the notes add up.
  std::vector<Note> Notes;
};

constexpr int kSampleRate = 44100;

/// One channel at kSampleRate.
using Samples = std::vector<std::int16_t>;

/// The same sound always gives the same samples. They begin and end at rest.
Samples Synthesise(const Sound& sound);

}  // namespace pelmar
