#include "server/base/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tavomi::server::secrets {

void Initialise() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string RandomText(std::size_t length) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::string text(length, '\0');
  randombytes_buf(text.data(), length);
  for (char& character : text)
    character = kAlphabet[static_cast<unsigned char>(character) % kAlphabet.size()];
  return text;
}

std::string NewId() {
  constexpr std::size_t kIdLength = 24;
  return RandomText(kIdLength);
}

std::string HashToken(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  std::array<char, 2 * crypto_generichash_BYTES + 1> hex;
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

std::string HashPassword(std::string_view password, std::size_t memoryKib) {
  std::array<char, crypto_pwhash_STRBYTES> hash;
  const int failed =
      crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            memoryKib * 1024, crypto_pwhash_ALG_ARGON2ID13);
  return failed ? "" : hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tavomi::server::secrets
