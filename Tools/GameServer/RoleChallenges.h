#pragma once
// A role's challenges against the AI as the other families reach them: the day's attempts left
// and their count told.

#include <cstdint>

namespace gameserver
{

class Session;

class RoleChallenges
{
public:
    virtual int32_t ChallengeAttemptsLeft(int64_t role) = 0;
    // The day's attempts left as the player count the challenge screen reads (10232).
    virtual void SendChallengeCounts(Session& to) = 0;

protected:
    ~RoleChallenges() = default;
};

} // namespace gameserver
