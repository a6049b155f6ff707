#pragma once
// AES in CBC mode with zero padding, through OpenSSL: the last block is filled with zero bytes (none
// are added to data that is already whole blocks), and decryption keeps those zero bytes at the end
// of its output. The key's length picks the key size (16 bytes: AES-128, 32 bytes: AES-256); the IV
// is one block (16 bytes). Errors (a key or IV of a wrong size, data to decrypt that is not whole
// blocks, a cipher failure) are thrown as std::invalid_argument / std::runtime_error to the caller.
#include <cstdint>
#include <span>
#include <vector>

namespace VantrelGames::Cryptography {

class AesCryptography {
public:
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);
};

}  // namespace VantrelGames::Cryptography
