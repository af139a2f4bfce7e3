/*
 * Escapes and unescapes text for addresses and forms, and classifies addresses by scheme and host.
 * The checks go through PartOf, which lets curl parse the address, so a malformed one fails them
 * all.
 */
#include "engine/services/url.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/services/curl_library.hpp"

namespace engine {
namespace {

constexpr int kHexadecimal = 16;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

// Compared as unsigned, or the bytes of UTF-8 letters could be negative and count as control
// characters.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Asks the library that will make the request, so that no address means one host to the check and
// another to the connection. A malformed address has only empty parts.
std::string PartOf(const std::string& url, CURLUPart part) {
  if (std::any_of(url.begin(), url.end(), IsBlankOrControl)) return "";
  const CurlLibrary& curl = CurlLibrary::Get();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.url_cleanup);
  char* text = nullptr;
  // Without flags curl does not guess a scheme, so "example.com" is refused.
  if (curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl.url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    return "";
  }
  // Curl allocated the text, so curl's own function must free it, after the return value has been
  // copied.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl.free);
  return text;
}

}  // namespace

std::string Url::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Works byte by byte: "é" in UTF-8 becomes "%C3%A9".
      fmt::format_to(std::back_inserter(escaped), "%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Url::Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // The length is tested first, so that two digits can be read. The parse must consume both, so
    // "%4G" stays as it is. "%41+b%4" gives "A b%4", while "%2B" gives a real plus, since decoded
    // bytes are not looked at again.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

bool Url::IsWeb(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool Url::IsLoopback(const std::string& url) {
  if (!IsWeb(url)) return false;
  const std::string host = PartOf(url, CURLUPART_HOST);
  in_addr address{};
  if (::inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // Curl gives an IPv6 host with its brackets.
  return host == "localhost" || host == "[::1]";
}

bool Url::IsPrivate(const std::string& url) {
  return PartOf(url, CURLUPART_SCHEME) == "https" || IsLoopback(url);
}

}  // namespace engine
