/*
 * Escapes text with libcurl so that a slash or question mark in it cannot divide the address.
 */
#include "platform/device/net/url.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace pelmar::Url {

std::string PathSegment(std::string_view text) {
  const auto refusal = [text] { return ArgumentError(fmt::format("\"{}\" cannot be a path segment", text)); };
  // Escaping leaves dots alone, and a length of 0 would make curl measure the text with strlen.
  if (text.empty() || text == "." || text == "..") throw refusal();
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw refusal();
  return escaped.get();
}

}  // namespace pelmar::Url
