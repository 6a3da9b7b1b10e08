#pragma once
// The stage walk: seven stages walked in order, each a path of steps; each step takes one of the
// day's walk actions (a tap or an automatic step, each at the step the client shows), the path's
// last step holds the stage's guard, whose battle (checked as a room's: its time and damage) opens
// the next stage; more actions are bought for diamonds.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStageWalk : public WorldFamily
{
public:
    explicit WorldStageWalk(World& world);

private:
    void OnStageWalkState(Request& r);
    void OnStageWalkStep(Request& r, int32_t answerId);
    void OnStageWalkGuard(Request& r);
    void OnStageWalkResult(Request& r);
    void OnStageWalkBuy(Request& r);
    int32_t StageWalkActionsLeft(int64_t role);

    // The requesting role's walk (the first stage's start when it has none); refused (false) when unreadable.
    bool LoadStageWalk(Request& r, StageWalkRecord& walk);
    void SendStageWalk(Session& to, const StageWalkRecord& walk);
};

} // namespace gameserver
