#include "engine/storage/cipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

/// The cipher takes its input in pieces that an int can count; one whole file may be longer.
constexpr size_t kPieceLength = size_t{1} << 30;

void Check(int result, const char* problem) {
  if (result != 1) throw CipherError(problem);
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt, int iterations) {
  Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(salt), Length(salt),
                               iterations, static_cast<int>(keyAndIv_.size()), keyAndIv_.data()),
        "The key cannot be derived");
}

std::string Cipher::Encrypt(std::string_view plainBytes) const {
  return Transform(plainBytes, true);
}

std::string Cipher::Decrypt(std::string_view cipherBytes) const {
  if (cipherBytes.empty() || cipherBytes.size() % kBlockSize != 0) {
    throw CipherError("The encrypted data is cut short");
  }
  return Transform(cipherBytes, false);
}

std::string Cipher::Transform(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyAndIv_.data(),
                                     keyAndIv_.data() + kBlockSize, encrypt) == 1,
        "The cipher cannot be set up");

  std::string output(input.size() + kBlockSize, '\0');
  size_t written = 0;
  for (size_t start = 0; start < input.size(); start += kPieceLength) {
    int pieceLength = 0;
    Check(EVP_CipherUpdate(context.get(), WritableBytes(output) + written, &pieceLength,
                           Bytes(input.substr(start)), Length(input.substr(start, kPieceLength))),
          "The cipher failed");
    written += static_cast<size_t>(pieceLength);
  }
  int tailLength = 0;
  Check(EVP_CipherFinal_ex(context.get(), WritableBytes(output) + written, &tailLength),
        "The encrypted data is damaged");
  output.resize(written + static_cast<size_t>(tailLength));
  return output;
}

std::string SecureRandomBytes(int count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  Check(RAND_bytes(WritableBytes(bytes), count), "The system has no secure random source");
  return bytes;
}

}  // namespace engine
