// Message digests for signing requests: SHA-256 and HMAC-SHA256 over bytes, and lower-case
// hexadecimal text of a digest.
#pragma once
#include <string>
#include <string_view>

namespace eng::net {

// The 32 raw bytes of the SHA-256 of `data`.
std::string sha256(std::string_view data);
// The 32 raw bytes of HMAC-SHA256 keyed with `key` over `data`.
std::string hmacSha256(std::string_view key, std::string_view data);
// Two lower-case hexadecimal digits per byte.
std::string toHex(std::string_view bytes);

}  // namespace eng::net
