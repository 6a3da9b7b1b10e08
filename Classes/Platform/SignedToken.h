#pragma once
// Signed tokens: "<subject>.<expiry seconds>.<HMAC-SHA256 hex>", the MAC over the subject and
// expiry under a key that the issuer and the checker share. The account service's sign-in tokens
// name an account; the channel stand-in's name its user. A checker takes the subject only when the
// MAC holds and the token has not expired.

#include <cstdint>
#include <string>

std::string IssueSignedToken(const std::string& key, const std::string& subject, int64_t expiresAt);

// The subject the token names (and its expiry when asked); false for a malformed, forged or expired
// token (or an empty key).
bool CheckSignedToken(const std::string& key, const std::string& token, int64_t now, std::string& subject,
                      int64_t* expiry = nullptr);

// Lower-case hex of the bytes.
std::string HexText(const std::string& bytes);
