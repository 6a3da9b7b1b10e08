/*
 * Issues and checks signed tokens that tie a user to a channel. Both sides build the subject with
 * the same helper, so a proof matches only when user and channel are the same as at issue.
 */
#include "Tools/GameServer/ChannelProof.h"

#include "Classes/Platform/SignedToken.h"

namespace gameserver
{

namespace
{
// "<user>@<channel>": the channel is the digits after the last "@", so no two pairs share a subject.
std::string Subject(int32_t channel, const std::string& user) { return user + "@" + std::to_string(channel); }
} // namespace

std::string IssueChannelProof(const std::string& key, int32_t channel, const std::string& user, int64_t expiresAt)
{
    return IssueSignedToken(key, Subject(channel, user), expiresAt);
}

bool CheckChannelProof(const std::string& key, const std::string& proof, int32_t channel, const std::string& user, int64_t now,
                       int64_t lifetime, std::string& why)
{
    std::string subject;
    int64_t expiresAt = 0;
    // The subject and expiry are compared only once the token check has passed. With a lifetime of
    // 28800, an expiry 28800 seconds ahead passes and 28801 is refused.
    if (!CheckSignedToken(key, proof, now, subject, &expiresAt))
        why = "a forged or expired proof";
    else if (subject != Subject(channel, user))
        why = "the proof of another user or channel";
    else if (expiresAt - now > lifetime)
        why = "a proof that expires too far ahead";
    else
        return true;
    return false;
}

} // namespace gameserver
