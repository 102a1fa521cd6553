/*
 * Builds an emote's address from the store's address in the settings and the key as one path
 * segment, then leaves the rest to RemoteAssetDownloader. The settings are read at each call.
 */
#include "services/emotes/emote_downloader.h"

#include "platform/device/net/url.h"
#include "services/settings/game_settings.h"

namespace pelmar {

Task<> EmoteDownloader::Download(const std::string& key, RemoteAssetDownloader::OnComplete onComplete,
                                 RemoteAssetDownloader::OnError onError) {
  std::string url;
  try {
    url = _gameSettings.StateOrDefault().EmotesStoreUrl + "/" + Url::PathSegment(key) + ".android";
  } catch (const ArgumentError& error) {
    // A key that cannot be encoded is reported through the same callback as a failed download.
    onError(error.what());
    return CompletedTask();
  }
  return _downloader.Download(url, std::move(onComplete), std::move(onError));
}

}  // namespace pelmar
