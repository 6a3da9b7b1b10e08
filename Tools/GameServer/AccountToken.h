#pragma once
// The sign-in tokens of the account service: "<account>.<expiry seconds>.<HMAC-SHA256 hex>", the
// MAC over the account and expiry under a key the service and the game server share. The game
// server takes the account a token names only when its MAC holds and it has not expired.

#include <cstdint>
#include <string>

namespace gameserver
{

std::string IssueAccountToken(const std::string& key, const std::string& account, int64_t expiresAt);

// The account the token names; false for a malformed, forged or expired token (or an empty key).
bool CheckAccountToken(const std::string& key, const std::string& token, int64_t now, std::string& account);

// Lower-case hex of the bytes.
std::string HexText(const std::string& bytes);

} // namespace gameserver
