#pragma once

#include <string>
#include <string_view>

namespace cloud {

/// Hex digits from the system's secure random source.
std::string RandomHex(int digitCount);

/// SHA-256, for secrets that were drawn at random.
std::string Hash(std::string_view secret);

/// A salted, slow hash, for a secret that a person chose.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hashed);

}  // namespace cloud
