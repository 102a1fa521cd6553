#pragma once

#include <functional>
#include <string>

#include "platform/device/net/http.h"
#include "services/emotes/asset_bundle.h"

namespace pelmar {

class BundleCache;

/// Gets the one asset of a bundle: from the device when the bundle's ETag is unchanged, and from the store otherwise.
class RemoteAssetDownloader {
 public:
  using OnComplete = std::function<void(const BundledAsset&)>;
  using OnError = std::function<void(const std::string&)>;

  RemoteAssetDownloader(IHttp& http, BundleCache& cache) : _http(http), _cache(cache) {}

  /// Calls exactly one of the two, unless the task is ended first.
  Task<> Download(std::string url, OnComplete onComplete, OnError onError);

 private:
  Task<AssetBundle> FetchBundle(std::string url);
  Task<HttpResponse> Request(HttpMethod method, std::string url);

  IHttp& _http;
  BundleCache& _cache;
};

}  // namespace pelmar
