/*
 * Asks for a bundle's headers first, and fetches its body only when the cache has no copy for that
 * url and hash. Failed requests and malformed bundles travel as exceptions to Download, which
 * turns them into one call of onError.
 */
#include "services/emotes/remote_asset_downloader.h"

#include "platform/device/net/bundle_cache.h"

namespace pelmar {
namespace {

/// Without one there is no telling when a bundle changes, so it is not cached.
Option<Hash128> HashOf(const HttpResponse& response) { return Hash128::Parse(response.Header("etag")); }

}  // namespace

Task<> RemoteAssetDownloader::Download(std::string url, OnComplete onComplete, OnError onError) {
  AssetBundle bundle;
  try {
    auto fetch = FetchBundle(url);
    bundle = co_await fetch;
  } catch (const std::exception& error) {
    co_return onError(error.what());
  }
  if (bundle.Assets.size() != 1) co_return onError("We currently assume an asset per bundle.");
  // Called outside the try block, so an exception thrown by the callback does not lead to onError
  // as well.
  onComplete(bundle.Assets.front());
}

Task<AssetBundle> RemoteAssetDownloader::FetchBundle(std::string url) {
  auto head = Request(HttpMethod::Head, url);
  const HttpResponse summary = co_await head;
  const auto hash = HashOf(summary);
  if (const auto cached = hash ? _cache.Find(url, *hash) : Nothing) co_return AssetBundle::Parse(*cached);

  auto get = Request(HttpMethod::Get, url);
  const HttpResponse response = co_await get;
  // Parsed before it is stored, so a malformed body never enters the cache. The hash it is stored
  // under is that of this response, or the first one's when this has none.
  AssetBundle bundle = AssetBundle::Parse(response.Body);
  // The bundle may have changed between the two requests.
  if (const auto version = HashOf(response).OrElse(hash))
    RunReportingErrors([&] { _cache.Store(url, *version, response.Body); });
  co_return bundle;
}

Task<HttpResponse> RemoteAssetDownloader::Request(HttpMethod method, std::string url) {
  auto exchange = _http.Send({.Method = method, .Url = url});
  HttpResponse response = co_await exchange;
  // Stops an error page from being parsed as a bundle.
  response.EnsureSuccess();
  co_return response;
}

}  // namespace pelmar
