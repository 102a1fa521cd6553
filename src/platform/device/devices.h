#pragma once

#include <memory>

#include "platform/device/haptics/haptics.h"
#include "platform/device/links.h"
#include "platform/device/mobile/analytics_service.h"
#include "platform/device/mobile/mobile_services.h"
#include "platform/device/mobile/store_review.h"
#include "platform/device/net/bundle_cache.h"
#include "platform/device/net/http.h"
#include "platform/device/sound/audio.h"
#include "platform/device/sound/i_speaker.h"
#include "platform/device/storage/preferences_file.h"

namespace pelmar {

class ContainerBuilder;

/// Everything outside the process that an edition uses, other than its screen and its host.
/// Audio, Haptics, Links and both forms of the preferences are the current ones for as long as this exists.
class Devices {
 public:
  enum class Kind {
    Real,
    Sealed,  ///< Only the data folder is real: no sound, vibration, network or link.
  };

  /// Throws IoError when the folder cannot hold the preferences.
  Devices(DataFolder folder, Kind kind);

  const DataFolder& Folder() const { return _folder; }

  /// DataFolder, IMobileServices, IAnalyticsService and IStoreReview.
  void RegisterIn(ContainerBuilder& builder);
  /// IHttp and BundleCache.
  void RegisterNetworkIn(ContainerBuilder& builder);

 private:
  Kind _kind;
  DataFolder _folder;
  PreferencesFile _preferences{_folder};
  std::unique_ptr<ISpeaker> _speaker;
  Audio _audio{_speaker.get()};
  std::unique_ptr<IHapticMotor> _motor;
  Haptics _haptics{_motor.get()};
  Links _links;
  std::unique_ptr<IHttp> _http;
  BundleCache _bundles{_folder};
  LocalMobileServices _mobileServices{_folder};
  LocalAnalyticsService _analytics;
  LocalStoreReview _storeReview;
};

}  // namespace pelmar
