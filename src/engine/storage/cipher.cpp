/*
 * Encrypts and decrypts whole strings with the system's cryptography library, loaded on first use.
 * The constructor derives key and IV once; Encrypt and Decrypt both run through Transform, which
 * reads them and keeps its working state in a context of its own. Failures of the cipher calls go
 * through Check and become CipherError, while a library that cannot be opened gives
 * CipherUnavailable.
 */
#include "engine/storage/cipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/system_library.hpp"

namespace engine {
namespace {

/// The library's name for the loader, of the major version that the headers describe.
constexpr const char* kLibraryName = "libcrypto.so.3";

/// The cryptography library, opened where it is first used rather than at start: a new game has
/// nothing to decrypt, and its first save is made on the writer's thread.
struct CryptoLibrary {
  decltype(&PKCS5_PBKDF2_HMAC_SHA1) pbkdf2HmacSha1;
  decltype(&EVP_CIPHER_CTX_new) cipherContextNew;
  decltype(&EVP_CIPHER_CTX_free) cipherContextFree;
  decltype(&EVP_aes_128_cbc) aes128Cbc;
  decltype(&EVP_CipherInit_ex) cipherInit;
  decltype(&EVP_CipherUpdate) cipherUpdate;
  decltype(&EVP_CipherFinal_ex) cipherFinal;
  decltype(&RAND_bytes) randomBytes;
};

void FindAll(const SystemLibrary& library, CryptoLibrary& crypto) {
  library.Find("PKCS5_PBKDF2_HMAC_SHA1", crypto.pbkdf2HmacSha1);
  library.Find("EVP_CIPHER_CTX_new", crypto.cipherContextNew);
  library.Find("EVP_CIPHER_CTX_free", crypto.cipherContextFree);
  library.Find("EVP_aes_128_cbc", crypto.aes128Cbc);
  library.Find("EVP_CipherInit_ex", crypto.cipherInit);
  library.Find("EVP_CipherUpdate", crypto.cipherUpdate);
  library.Find("EVP_CipherFinal_ex", crypto.cipherFinal);
  library.Find("RAND_bytes", crypto.randomBytes);
}

const CryptoLibrary& Crypto() {
  static const CryptoLibrary crypto = SystemLibrary::Load<CryptoLibrary>(
      kLibraryName, "The cryptography library", FindAll,
      [](const char* reason) { return CipherUnavailable(reason); });
  return crypto;
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// Transform passes at most one piece, which fits an int.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

/// The cipher takes its input in pieces that an int can count; one whole file may be longer.
constexpr size_t kPieceLength = size_t{1} << 30;

// These functions report success as 1 and failure as 0 or a negative number, so testing for zero
// would miss some failures.
void Check(int result, const char* problem) {
  if (result != 1) throw CipherError(problem);
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt, int iterations) {
  // One derivation fills all 32 bytes, key and IV together. Data can be decrypted only with the
  // same password, salt and iteration count.
  Check(Crypto().pbkdf2HmacSha1(password.data(), Length(password), Bytes(salt), Length(salt),
                                iterations, static_cast<int>(keyAndIv_.size()), keyAndIv_.data()),
        "The key cannot be derived");
}

std::string Cipher::Encrypt(std::string_view plainBytes) const {
  return Transform(plainBytes, true);
}

std::string Cipher::Decrypt(std::string_view cipherBytes) const {
  // Padding adds 1 to 16 bytes, so encrypted data has at least one block and a multiple of 16: 32
  // bytes pass, 33 do not.
  if (cipherBytes.empty() || cipherBytes.size() % kBlockSize != 0) {
    throw CipherError("The encrypted data is cut short");
  }
  return Transform(cipherBytes, false);
}

std::string Cipher::Transform(std::string_view input, bool encrypt) const {
  const CryptoLibrary& crypto = Crypto();
  // The context carries the chaining from block to block, so sharing one between calls would mix
  // up their data.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      crypto.cipherContextNew(), crypto.cipherContextFree);
  // A null context stops the test before the set-up call. The key starts at byte 0 and the IV at
  // byte 16.
  Check(context && crypto.cipherInit(context.get(), crypto.aes128Cbc(), nullptr, keyAndIv_.data(),
                                     keyAndIv_.data() + kBlockSize, encrypt) == 1,
        "The cipher cannot be set up");

  // Leaves room for the padding. Encrypting 20 bytes reserves 36: the update writes 16, the final
  // call another 16, and the result is cut to 32. Encrypting 16 bytes fills all 32, as a full
  // block of padding is added.
  std::string output(input.size() + kBlockSize, '\0');
  size_t written = 0;
  // Input of 2.5 GiB goes in as pieces of 1, 1 and 0.5 GiB. Empty input skips the loop, and
  // encrypting it yields one block of padding.
  for (size_t start = 0; start < input.size(); start += kPieceLength) {
    int pieceLength = 0;
    Check(
        crypto.cipherUpdate(context.get(), WritableBytes(output) + written, &pieceLength,
                            Bytes(input.substr(start)), Length(input.substr(start, kPieceLength))),
        "The cipher failed");
    // Counts what came out, which can differ from what went in: decryption holds back the last
    // block until the final call, which strips its padding.
    written += static_cast<size_t>(pieceLength);
  }
  int tailLength = 0;
  // When decrypting, this is where bad padding shows, and usually a wrong key as well.
  Check(crypto.cipherFinal(context.get(), WritableBytes(output) + written, &tailLength),
        "The encrypted data is damaged");
  output.resize(written + static_cast<size_t>(tailLength));
  return output;
}

std::string SecureRandomBytes(int count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  // Checked because the buffer starts as zeros, which must not pass for random bytes.
  Check(Crypto().randomBytes(WritableBytes(bytes), count),
        "The system has no secure random source");
  return bytes;
}

}  // namespace engine
