#pragma once
// The stage walk: seven stages walked in order, each a path of steps; each step takes one of the
// day's walk actions (a tap or an automatic step, each at the step the client shows), the path's
// last step holds the stage's guard, whose battle (its time, its damage and the least time its
// kills take the role) opens the next stage; more actions are bought for diamonds.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/BattleTables.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class SocketStruct009;
}

namespace gameserver
{

class WorldStageWalk : public WorldFamily
{
public:
    WorldStageWalk(WorldContext& context, BattleStore& battles);

private:
    void OnStageWalkState(Request& r);
    void OnStageWalkStep(Request& r, int32_t answerId);
    void OnStageWalkGuard(Request& r);
    void OnStageWalkResult(Request& r);
    void OnStageWalkBuy(Request& r);
    int32_t StageWalkActionsLeft(int64_t role);
    // Why the guard's win its report tells cannot be: empty when it can.
    std::string GuardWinRefusal(const socket_struct::SocketStruct009& body, const Fighter& fighter, int64_t elapsedMs) const;

    // The requesting role's walk (the first stage's start when it has none); refused (false) when unreadable.
    bool LoadStageWalk(Request& r, StageWalkRecord& walk);
    void SendStageWalk(Session& to, const StageWalkRecord& walk);

    BattleStore& m_Battles;
};

} // namespace gameserver
