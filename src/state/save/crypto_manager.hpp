#pragma once

#include <string>
#include <string_view>

namespace game {

/// The one cipher of every save file and upload. Key and IV are the same on every installation, so
/// that a save can move to another device. Safe on any thread.
class CryptoManager {
 public:
  /// Derives the key now rather than on first use. Throws engine::CipherUnavailable when the
  /// cryptography library cannot be used.
  static void InitSet();

  static std::string Encrypt(std::string_view text);
  /// Throws for bytes that are cut short, damaged at the end, or made with another key.
  static std::string Decrypt(std::string_view bytes);
};

}  // namespace game
