/*
 * Keeps sounds by name and hands them to the speaker, if there is one. Each change of volume or
 * pause is stored first, then sent on as one combined volume.
 */
#include "platform/device/sound/audio.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/sound/i_speaker.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

/// What is not a number is silence.
float ToVolume(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

// The first definition of a name stays and later ones are ignored, as a speaker relies on a name
// keeping its sound.
void Audio::Define(std::string name, Sound sound) { _sounds.try_emplace(std::move(name), std::move(sound)); }

void Audio::Play(std::string_view name) {
  const auto found = _sounds.find(name);
  if (found == _sounds.end()) return Console::LogError(fmt::format("There is no sound named \"{}\"", name));
  if (_speaker && HeardVolume() > 0) _speaker->Play(found->first, found->second);
  OnPlayed.Raise(found->first);
}

void Audio::SetListenerVolume(float volume) {
  _listenerVolume = ToVolume(volume);
  ApplyVolume();
}

void Audio::SetMasterVolume(float volume) {
  _masterVolume = ToVolume(volume);
  ApplyVolume();
}

void Audio::SetListenerPaused(bool paused) {
  _listenerPaused = paused;
  ApplyVolume();
}

// Two volumes of 0.5 give 0.25. A pause leaves both untouched, so they return when it ends.
float Audio::HeardVolume() const { return _listenerPaused ? 0 : _listenerVolume * _masterVolume; }

void Audio::ApplyVolume() {
  if (_speaker) _speaker->SetVolume(HeardVolume());
}

}  // namespace pelmar
