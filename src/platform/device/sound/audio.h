#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/device/sound/synthesiser.h"
#include "platform/runtime/ambient.h"
#include "platform/runtime/event.h"

namespace pelmar {

class ISpeaker;

/// Plays sounds by name, at the listener's volume.
class Audio : public Ambient<Audio> {
 public:
  /// Without a speaker nothing is heard, and all else is the same.
  explicit Audio(ISpeaker* speaker = nullptr) : _speaker(speaker) {}

  /// Cheap: the samples are made when the sound is first heard.
  void Define(std::string name, Sound sound);
  /// An unknown name is reported on the console.
  void Play(std::string_view name);

  /// Both volumes are kept within 0 to 1, and multiply.
  float ListenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);
  float MasterVolume() const { return _masterVolume; }
  void SetMasterVolume(float volume);

  /// A paused listener hears nothing. Sounds are not saved up for later.
  void SetListenerPaused(bool paused);

  /// The name of every sound played, heard or not.
  Event<const std::string&> OnPlayed;

 private:
  float HeardVolume() const;
  void ApplyVolume();

  ISpeaker* _speaker;
  std::map<std::string, Sound, std::less<>> _sounds;
  float _listenerVolume = 1;
  float _masterVolume = 1;
  bool _listenerPaused = false;
};

}  // namespace pelmar
