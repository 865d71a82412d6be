#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Random texts and hashes, from libsodium.
namespace tavomi::server::secrets {

/// Call once, before the others.
void Initialise();

/// Capitals and digits without the look-alikes I, L, O and U: five random bits to a character.
std::string RandomText(std::size_t length);
/// A new id of an account or a player.
std::string NewId();

/// What is stored in place of a random token.
std::string HashToken(std::string_view token);

/// Argon2id; slow on purpose. Empty when memory ran out.
std::string HashPassword(std::string_view password, std::size_t memoryKib);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace tavomi::server::secrets
