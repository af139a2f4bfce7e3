#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The system's cryptography library cannot be used: no fault of the data.
class CipherUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding. Immutable, so any number of threads may share one.
class Cipher {
 public:
  /// The key is the first 16 bytes of PBKDF2 with HMAC-SHA1, and the IV the next 16. The first
  /// cipher made opens the cryptography library, and throws CipherUnavailable if it cannot.
  Cipher(std::string_view password, std::string_view salt, int iterations);

  std::string Encrypt(std::string_view plainBytes) const;
  /// Throws CipherError for input that is empty, not whole blocks, or badly padded.
  std::string Decrypt(std::string_view cipherBytes) const;

 private:
  static constexpr size_t kBlockSize = 16;

  std::string Transform(std::string_view input, bool encrypt) const;

  std::array<unsigned char, 2 * kBlockSize> keyAndIv_{};
};

/// Bytes from the system's secure random source, for codes and tokens; never for gameplay.
std::string SecureRandomBytes(int count);

}  // namespace engine
