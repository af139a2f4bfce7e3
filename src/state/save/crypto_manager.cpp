/*
 * Encrypts and decrypts through a single cipher that is built once and shared by all callers.
 */
#include "state/save/crypto_manager.hpp"

#include "core/build_settings.hpp"
#include "engine/storage/cipher.hpp"

namespace game {
namespace {

constexpr int kKeyIterations = 1000;

// The key is derived on the first call. Threads that arrive meanwhile wait for it, and a
// constructor that throws is run again on the next call.
const engine::Cipher& SharedCipher() {
  static const engine::Cipher cipher(build_settings::kSavePassword, build_settings::kSaveSalt,
                                     kKeyIterations);
  return cipher;
}

}  // namespace

void CryptoManager::InitSet() { SharedCipher(); }

std::string CryptoManager::Encrypt(std::string_view text) { return SharedCipher().Encrypt(text); }

std::string CryptoManager::Decrypt(std::string_view bytes) { return SharedCipher().Decrypt(bytes); }

}  // namespace game
