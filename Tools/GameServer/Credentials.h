#pragma once
// Passwords kept only as salted PBKDF2-HMAC-SHA256 hashes, each with the iteration count it was
// made with (so the cost can rise and the old hashes still be read), and random sign-in tokens.

#include <cstdint>
#include <string>

namespace gameserver
{

// Today's cost of a new hash (current practice for PBKDF2-HMAC-SHA256).
constexpr uint32_t kPasswordIterations = 600000;

// Bytes from the system's random source; false when it fails.
bool RandomBytes(size_t count, std::string& out);

struct PasswordHash
{
    std::string salt;  // 16 random bytes
    std::string hash;  // 32 bytes
    uint32_t iterations = kPasswordIterations;
};

bool HashNewPassword(const std::string& password, uint32_t iterations, PasswordHash& out);
// Whether the password gives the stored hash (compared in constant time).
bool PasswordMatches(const std::string& password, const PasswordHash& stored);

// A 64-character hex token from 32 random bytes; empty when the random source fails.
std::string NewToken();
// The hex SHA-256 of a token, as the world keeps it.
std::string TokenDigest(const std::string& token);

} // namespace gameserver
