#pragma once
// The channel route's proof: a signed token (Classes/Platform/SignedToken.h) whose subject names
// both the user and the channel it was issued for, so that one proof opens one account on one
// channel, and whose expiry lies at most a proof's lifetime ahead. The channel's login issues it
// (the launcher, with the key it shares with this server only); the server checks it.

#include <cstdint>
#include <string>

namespace gameserver
{

// How long a proof may stay good: a player's session from its launch.
constexpr int64_t kChannelProofSeconds = 8 * 3600;

std::string IssueChannelProof(const std::string& key, int32_t channel, const std::string& user, int64_t expiresAt);

// Whether the proof was signed under the key for that user on that channel, has not expired and
// expires no later than lifetime seconds from now; why says what failed.
bool CheckChannelProof(const std::string& key, const std::string& proof, int32_t channel, const std::string& user, int64_t now,
                       int64_t lifetime, std::string& why);

} // namespace gameserver
