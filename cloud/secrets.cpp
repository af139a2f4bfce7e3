/*
 * Draws random hex strings and hashes secrets with OpenSSL: one fast SHA-256 digest for random
 * secrets, and salted PBKDF2 through `Stretch` for passwords, both when one is set and when one is
 * checked.
 */
#include "secrets.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace cloud {
namespace {

constexpr int kHashSize = 32;
constexpr int kSaltSize = 32;
// Not stored beside the hash, so changing it makes earlier password hashes stop matching.
constexpr int kPasswordRounds = 100'000;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(int result) {
  if (result != 1) throw std::runtime_error("The cryptography library failed");
}

// Returns the 32 salt characters followed by the 32 raw hash bytes, so that a check can read the
// salt back.
std::string Stretch(std::string_view password, std::string salt) {
  std::string hash(kHashSize, 0);
  Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                            kSaltSize, kPasswordRounds, EVP_sha256(), kHashSize, Bytes(hash)));
  return salt + hash;
}

}  // namespace

std::string RandomHex(int digitCount) {
  std::string digits(digitCount, 0);
  Require(RAND_bytes(Bytes(digits), digitCount));
  for (char& digit : digits) digit = "0123456789abcdef"[digit & 15];
  return digits;
}

std::string Hash(std::string_view secret) {
  std::string hash(kHashSize, 0);
  Require(EVP_Digest(secret.data(), secret.size(), Bytes(hash), nullptr, EVP_sha256(), nullptr));
  return hash;
}

std::string HashPassword(std::string_view password) {
  return Stretch(password, RandomHex(kSaltSize));
}

bool PasswordMatches(std::string_view password, std::string_view hashed) {
  // The comparison below reads 64 bytes from both sides, so any other length has to stop here.
  if (hashed.size() != kSaltSize + kHashSize) return false;
  const std::string given = Stretch(password, std::string(hashed.substr(0, kSaltSize)));
  return CRYPTO_memcmp(given.data(), hashed.data(), hashed.size()) == 0;
}

}  // namespace cloud
