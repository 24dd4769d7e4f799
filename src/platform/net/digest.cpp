/*
 * Computes SHA-256 and HMAC-SHA256 through OpenSSL's one-shot calls and spells bytes as
 * hexadecimal; the functions share no state, and a failing OpenSSL call surfaces as an exception.
 */
#include "platform/net/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace eng::net {

std::string sha256(std::string_view data) {
  std::string out(SHA256_DIGEST_LENGTH, '\0');
  unsigned int n = 0;
  if (!EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(out.data()), &n,
                  EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 failed");
  return out;
}

std::string hmacSha256(std::string_view key, std::string_view data) {
  std::string out(SHA256_DIGEST_LENGTH, '\0');
  unsigned int n = 0;
  if (!HMAC(EVP_sha256(), key.data(), int(key.size()),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(),
            reinterpret_cast<unsigned char*>(out.data()), &n))
    throw std::runtime_error("HMAC-SHA256 failed");
  return out;
}

std::string toHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    // High half first: byte 0x3f becomes "3f". The unsigned loop variable keeps this index within
    // 0 to 15 for bytes from 0x80 up.
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace eng::net
