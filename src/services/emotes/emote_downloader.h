#pragma once

#include "services/emotes/remote_asset_downloader.h"

namespace pelmar {

class GameSettings;

/// Gets an emote from the emotes store by its key.
class EmoteDownloader {
 public:
  EmoteDownloader(GameSettings& gameSettings, IHttp& http, BundleCache& cache)
      : _gameSettings(gameSettings), _downloader(http, cache) {}

  Task<> Download(const std::string& key, RemoteAssetDownloader::OnComplete onComplete,
                  RemoteAssetDownloader::OnError onError);

 private:
  GameSettings& _gameSettings;
  RemoteAssetDownloader _downloader;
};

}  // namespace pelmar
