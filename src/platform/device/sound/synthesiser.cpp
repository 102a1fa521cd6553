/*
 * Makes 16-bit samples from a sound's notes. Mix adds the notes into one wave of doubles, each
 * shaped by its instrument's overtones, noise and envelope. Synthesise then scales the whole wave
 * by its peak, so notes may sum to more than 1 on the way.
 */
#include "platform/device/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <span>

namespace pelmar {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;

/// Dampings are in natural-log units over the note's length.
struct Overtone {
  // A multiple of the note's pitch.
  double Ratio = 0;
  double Gain = 0;
  // At 7, about a thousandth of the gain is left at the end.
  double Damping = 0;
};

/// Attack and release are shares of the note's length.
struct Instrument {
  double Attack;
  double Release;
  double Noise;
  double NoiseDamping;
  std::array<Overtone, 3> Overtones;
};

constexpr Instrument InstrumentFor(Timbre timbre) {
  switch (timbre) {
    case Timbre::Wood:
      return {0.008, 0.2, 1.2, 22, {{{1, 1, 7}, {2.57, 0.5, 12}, {4.64, 0.25, 20}}}};
    case Timbre::Bell:
      return {0.01, 0.3, 0, 0, {{{1, 1, 4}, {2, 0.3, 7}, {4.01, 0.1, 12}}}};
    case Timbre::Horn:
      return {0.1, 0.4, 0, 0, {{{1, 1, 0.8}, {2, 0.4, 1.5}, {3, 0.18, 2.5}}}};
    case Timbre::Air:
      break;
  }
  // No overtones: their gains are 0, so noise alone is heard.
  return {0.4, 0.6, 3, 0, {}};
}

/// White noise through a band-pass filter. It has a generator of its own, so that a sound never changes a deal.
class PitchedNoise {
 public:
  double Next(double radians) {
    // The order matters: _band is worked out from the _low just updated.
    _low += radians * _band;
    _band += radians * (_white(_generator) - _low - kWidth * _band);
    return _band;
  }

 private:
  static constexpr double kWidth = 0.7;

  // Seeded alike for each note, so a sound gives the same samples every time.
  std::minstd_rand _generator;
  std::uniform_real_distribution<double> _white{-1, 1};
  double _low = 0;
  double _band = 0;
};

size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

double Envelope(const Instrument& instrument, double progress) {
  // With an attack of 0.1 and a release of 0.4, the level is 0.5 at progress 0.05 and again at
  // 0.8.
  return std::min({progress / instrument.Attack, (1 - progress) / instrument.Release, 1.0});
}

double Tone(const Instrument& instrument, double phase, double progress) {
  double sum = 0;
  for (const auto& [ratio, gain, damping] : instrument.Overtones)
    sum += gain * std::exp(-damping * progress) * std::sin(ratio * phase);
  return sum;
}

void Add(const Note& note, std::span<double> wave) {
  const Instrument instrument = InstrumentFor(note.Voice);
  PitchedNoise noise;
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(wave.size());
    // Bend is the factor reached by the note's end: 2 climbs an octave, passing 1.41 halfway.
    const double step = kRadiansPerHertz * note.Pitch * std::pow(note.Bend, progress);
    const double breath = instrument.Noise * std::exp(-instrument.NoiseDamping * progress) * noise.Next(step);
    wave[i] += note.Gain * Envelope(instrument, progress) * (Tone(instrument, phase, progress) + breath);
    // Summed step by step, so that a bending pitch leaves no jumps in the wave.
    phase += step;
  }
}

std::vector<double> Mix(const std::vector<Note>& notes) {
  std::vector<double> wave;
  for (const Note& note : notes) {
    const size_t start = SampleCount(note.Start);
    const size_t length = SampleCount(note.Length);
    // Grows before the span is taken, since resizing may move the samples. It never shrinks, and
    // new samples are 0.
    wave.resize(std::max(wave.size(), start + length));
    Add(note, std::span(wave).subspan(start, length));
  }
  return wave;
}

}  // namespace

Samples Synthesise(const Sound& sound) {
  const std::vector<double> wave = Mix(sound.Notes);
  // Above zero, so that silence does not divide by 0.
  double peak = std::numeric_limits<double>::epsilon();
  for (double value : wave) peak = std::max(peak, std::abs(value));
  // A peak of 2.5 at loudness 0.5 gives 6553.4, which takes the loudest sample to 16383.
  const double scale = std::clamp(sound.Loudness, 0.0f, 1.0f) * std::numeric_limits<std::int16_t>::max() / peak;
  Samples samples(wave.size());
  std::ranges::transform(wave, samples.begin(), [scale](double value) { return static_cast<int16_t>(value * scale); });
  return samples;
}

}  // namespace pelmar
