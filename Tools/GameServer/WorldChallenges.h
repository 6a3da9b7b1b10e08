#pragma once
// Challenges against the AI: the opponents (other roles of the server, fought by the AI), the day's
// attempts, a challenge begun and its result, checked for its time and rewarded once, and the log.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/RoleChallenges.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldChallenges : public WorldFamily, public RoleChallenges
{
public:
    WorldChallenges(WorldContext& context, BattleStore& battles);

    int32_t ChallengeAttemptsLeft(int64_t role) override;
    void SendChallengeCounts(Session& to) override;

private:
    void OnChallengeList(Request& r);
    void OnChallengeLog(Request& r);
    void OnChallengeStart(Request& r);
    void OnChallengeResult(Request& r);
    void OnChallengeAttempts(Request& r);

    BattleStore& m_Battles;
};

} // namespace gameserver
