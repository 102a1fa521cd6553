#include "platform/device/sound/sdl_speaker.h"

#include <chrono>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/device/sdl_subsystem.h"

namespace pelmar {
namespace {

/// Its name has stayed the same throughout SDL2_mixer 2.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// SDL2_mixer, loaded for the first sound rather than with the program: it and the decoders beneath it took a good
/// part of the start-up, and the menu is silent until it is touched. It stays loaded, since the libraries beneath it
/// leave handlers for the program's exit behind.
class MixerLibrary {
 public:
  explicit MixerLibrary(const std::string& name) : _handle(SDL_LoadObject(name.c_str())) {
    _isLoaded = _handle && Bind(OpenAudioDevice, "Mix_OpenAudioDevice") && Bind(CloseAudio, "Mix_CloseAudio") &&
                Bind(AllocateChannels, "Mix_AllocateChannels") && Bind(PlayChannelTimed, "Mix_PlayChannelTimed") &&
                Bind(MasterVolume, "Mix_MasterVolume");
  }

  bool IsLoaded() const { return _isLoaded; }

  decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_MasterVolume) MasterVolume = nullptr;

 private:
  template <class Function>
  bool Bind(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(_handle, symbol));
    return function != nullptr;
  }

  void* _handle;
  bool _isLoaded = false;
};

/// Longer than any sound.
constexpr std::chrono::seconds kQuietSpell{4};
constexpr int kBufferSamples = 1024;
constexpr int kSoundsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kWhole = -1;

/// The open device, and the samples made so far.
class Mixer {
 public:
  explicit Mixer(const std::string& library) : _library(library) {}
  ~Mixer() { Close(); }

  bool IsOpen() const { return _isOpen; }

  void Play(const std::string& name, const Sound& sound) {
    if (!Open()) return;
    auto [clip, isNew] = _clips.try_emplace(name);
    if (isNew) clip->second.Load(sound);
    _library.PlayChannelTimed(kAnyChannel, &clip->second.Chunk, 0, kWhole);
  }

  /// Kept for the device that a later sound opens, which starts at full volume.
  void SetVolume(float volume) {
    _volume = volume;
    if (_isOpen) ApplyVolume();
  }

  void Close() {
    if (std::exchange(_isOpen, false)) _library.CloseAudio();
  }

 private:
  struct Clip {
    void Load(const Sound& sound) {
      Wave = Synthesise(sound);
      Chunk = {.abuf = reinterpret_cast<Uint8*>(Wave.data()),
               .alen = static_cast<Uint32>(Wave.size() * sizeof(Samples::value_type)),
               .volume = MIX_MAX_VOLUME};
    }

    Samples Wave;
    Mix_Chunk Chunk{};
  };

  bool Open() {
    if (_isOpen || _hasNoDevice) return _isOpen;
    _isOpen = _audio.IsStarted() && _library.IsLoaded() &&
              _library.OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    _hasNoDevice = !_isOpen;
    if (_isOpen) _library.AllocateChannels(kSoundsAtOnce);
    if (_isOpen) ApplyVolume();
    return _isOpen;
  }

  void ApplyVolume() { _library.MasterVolume(static_cast<int>(std::ceil(_volume * MIX_MAX_VOLUME))); }

  SdlSubsystem _audio{SDL_INIT_AUDIO};
  MixerLibrary _library;
  std::map<std::string, Clip> _clips;
  bool _isOpen = false;
  bool _hasNoDevice = false;
  float _volume = 1;
};

}  // namespace

SdlSpeaker::SdlSpeaker(std::string mixerLibrary) : _mixerLibrary(std::move(mixerLibrary)) {}

SdlSpeaker::SdlSpeaker() : SdlSpeaker(kMixerLibrary) {}

void SdlSpeaker::Play(const std::string& name, const Sound& sound) {
  const std::scoped_lock lock(_mutex);
  _orders.Sounds.emplace_back(name, sound);
  _ordered.notify_one();
  if (_thread.joinable()) return;
  _thread = std::jthread([this](const std::stop_token& stop) {
    Serve(stop);
    SDL_TLSCleanup();  // SDL frees its last error only on threads of its own.
  });
}

void SdlSpeaker::SetVolume(float volume) {
  const std::scoped_lock lock(_mutex);
  _orders.Volume = volume;
  _ordered.notify_one();
}

void SdlSpeaker::Serve(const std::stop_token& stop) {
  Mixer mixer(_mixerLibrary);
  for (Orders orders; !stop.stop_requested();) {
    if (!TakeOrders(stop, mixer.IsOpen(), orders)) mixer.Close();
    mixer.SetVolume(orders.Volume);
    for (const auto& [name, sound] : std::exchange(orders.Sounds, {})) mixer.Play(name, sound);
  }
}

bool SdlSpeaker::TakeOrders(const std::stop_token& stop, bool deviceIsOpen, Orders& orders) {
  std::unique_lock lock(_mutex);
  const auto hasNews = [&] { return !_orders.Sounds.empty() || _orders.Volume != orders.Volume; };
  const bool came =
      deviceIsOpen ? _ordered.wait_for(lock, stop, kQuietSpell, hasNews) : _ordered.wait(lock, stop, hasNews);
  orders = {std::exchange(_orders.Sounds, {}), _orders.Volume};
  return came;
}

}  // namespace pelmar
