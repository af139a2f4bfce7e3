#pragma once

#include <string>
#include <string_view>

namespace engine {

class Url {
 public:
  /// Percent-encodes every byte except ASCII letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  /// Undoes Escape, and reads "+" as a space. A "%" without two hex digits stays as it is.
  static std::string Unescape(std::string_view text);

  /// A well-formed http or https address.
  static bool IsWeb(const std::string& url);
  /// A web address whose host is this machine.
  static bool IsLoopback(const std::string& url);
  /// An address that is safe to send a player's data to: https, or http to this machine.
  static bool IsPrivate(const std::string& url);
};

}  // namespace engine
