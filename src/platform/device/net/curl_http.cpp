/*
 * Sends an HTTP request with libcurl from the frame loop, without blocking it. Send builds a
 * Transfer, which sets up one easy handle inside a multi handle of its own, then advances it once
 * a frame until it is done or the deadline has passed. libcurl calls the receivers during Advance,
 * and they collect the body and enforce the size limits. TakeResponse then throws the failure or
 * gives the status, headers and body.
 */
#include "platform/device/net/curl_http.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kReadBufferSize = 256L << 10;
constexpr size_t kLargestHeaders = size_t{256} << 10;

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// One request under way.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : _request(std::move(request)) {
    if (!_easy || !_multi) throw HttpError("The request could not be made");
    // libcurl reads the URL as a C string and would drop whatever follows a zero byte, so such a
    // URL is refused.
    if (_request.Url.find('\0') != std::string::npos) throw HttpError(curl_easy_strerror(CURLE_URL_MALFORMAT));
    SetDestination();
    SetMethod();
    SetReceivers();
    AvoidLongCalls();
    // Added last, once the options are set. If an earlier step throws, the destructor does not
    // run, and there is nothing to remove.
    curl_multi_add_handle(_multi.get(), _easy.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  /// Does what can be done without waiting. False once there is no more to do.
  bool Advance() {
    int running = 0;
    // This result covers only the multi handle; a failed transfer merely stops running, and
    // ThrowIfFailed finds out why.
    const CURLMcode result = curl_multi_perform(_multi.get(), &running);
    if (result != CURLM_OK) throw HttpError(curl_multi_strerror(result));
    return running > 0;
  }

  HttpResponse TakeResponse() {
    ThrowIfFailed();
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), FinalHeaders(), std::move(_body)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // that the option expects, hence 1L and the cast to curl_off_t.
    if (const CURLcode result = curl_easy_setopt(_easy.get(), option, value))
      throw HttpError(curl_easy_strerror(result));
  }

  void SetDestination() {
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to http, while one that starts on http
    // may go to either.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.Url.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
  }

  void SetMethod() {
    if (_request.Method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
    if (_request.Method != HttpMethod::Post) return;
    // libcurl keeps only the pointer to this list, so a member holds it for as long as the
    // transfer lives.
    _sentHeaders.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.ContentType).c_str()));
    Set(CURLOPT_HTTPHEADER, _sentHeaders.get());
    // With the size given, the body may contain zero bytes. libcurl does not copy it, so it has to
    // stay in _request, unchanged.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
    Set(CURLOPT_POSTFIELDS, _request.Body.data());
  }

  void SetReceivers() {
    Set(CURLOPT_BUFFERSIZE, kReadBufferSize);
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    // libcurl holds this address, so a Transfer must not move; the deleted copy operations see to
    // that.
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
  }

  /// Neither wait for an abandoned name look-up, nor parse every root certificate when a folder has them by name.
  void AvoidLongCalls() {
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (curl_version_info(CURLVERSION_NOW)->capath) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }

  static size_t ReceiveBody(char* bytes, size_t, size_t count, Transfer* self) {
    // Checked before appending, so the body never exceeds the limit: with 90 bytes held and a
    // limit of 100, a piece of 11 ends the transfer.
    if (self->_body.size() + count > self->_request.LargestResponse) return CURL_WRITEFUNC_ERROR;
    self->_body.append(bytes, count);
    return count;
  }

  static size_t ReceiveHeader(char*, size_t, size_t count, Transfer* self) {
    // Counts the header bytes of the redirects too, not only those of the last response.
    self->_headerBytes += count;
    return self->_headerBytes > kLargestHeaders ? CURL_WRITEFUNC_ERROR : count;
  }

  void ThrowIfFailed() {
    int remaining = 0;
    const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &remaining);
    // The multi handle has a single transfer, so the first message is its outcome; no message
    // counts as a failure.
    const CURLcode result = outcome ? outcome->data.result : CURLE_GOT_NOTHING;
    // Both receivers refuse data with CURL_WRITEFUNC_ERROR, which comes back as this code.
    if (result == CURLE_WRITE_ERROR) throw HttpError("The response is too large");
    if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));
  }

  std::map<std::string, std::string> FinalHeaders() const {
    // For libcurl, -1 means the last response in a chain of redirects. Names become lower case for
    // look-up, and a repeated header keeps its last value.
    constexpr int kLastRedirect = -1;
    std::map<std::string, std::string> headers;
    for (curl_header* at = nullptr; (at = curl_easy_nextheader(_easy.get(), CURLH_HEADER, kLastRedirect, at));)
      headers[LowerCase(at->name)] = at->value;
    return headers;
  }

  // Members are destroyed in reverse order, so the handles go before the request and the header
  // list that they point to.
  const HttpRequest _request;
  std::string _body;
  size_t _headerBytes = 0;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _sentHeaders{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

Task<HttpResponse> CurlHttp::Send(HttpRequest request) {
  // Worked out before the request is moved from. It covers the whole exchange, redirects included.
  const TimeSpan deadline = FrameLoop::Current().Now(Clock::Real) + request.Timeout;
  Transfer transfer(std::move(request));
  while (transfer.Advance()) {
    // Looked at only while the transfer is unfinished, so a response completed by the latest step
    // is still delivered. Throwing destroys the Transfer, which abandons the request.
    if (FrameLoop::Current().Now(Clock::Real) >= deadline) throw TimeoutError("The request timed out");
    auto frame = NextFrame();
    co_await frame;
  }
  co_return transfer.TakeResponse();
}

}  // namespace pelmar
