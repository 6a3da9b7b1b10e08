#pragma once
// Sweeps of a passed copy, rewarded by the server as a won battle would be, each counted against
// the day's sweeps: one bought for diamonds at once (10610), or a timed run of several (10604 to
// 10607, 10609) whose runs take the copy's least battle time each and are rewarded as they finish;
// a sweep whose every run has finished is claimed whole (10608).

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class S2CStructCopyAfk;
}

namespace gameserver
{

class WorldSweeps : public WorldFamily
{
public:
    WorldSweeps(WorldContext& context, BattleStore& battles);

private:
    void OnPaidSweep(Request& r);
    void OnSweepStart(Request& r);
    void OnSweepPoll(Request& r);
    void OnSweepStop(Request& r);
    void OnSweepFinish(Request& r);
    void OnSweepResume(Request& r);

    // Rewards the runs finished by now (every run when finishing) of the sweep the request names and
    // answers with them; a stopped or finished sweep ends.
    void SettleSweep(Request& r, int32_t answerId, bool stop, bool finish);

    // A sweep whose runs have all finished, its unrewarded runs claimed (10608).
    void OnSweepClaim(Request& r);

    // SettleSweep's work on the sweep found.
    void CloseSweepRuns(Request& r, SweepRecord& sweep, int32_t answerId, bool stop, bool finish);

    // The sweep's runs finished by now (all of them when finishing) rewarded into the answer, in the
    // caller's transaction; false when they cannot be stored.
    bool RewardSweepRuns(RoleRecord& role, SweepRecord& sweep, bool finish, socket_struct::S2CStructCopyAfk& answer,
                         std::vector<ItemChange>& changes);

    BattleStore& m_Battles;
};

} // namespace gameserver
