#pragma once
// A stage's entries bought for diamonds (10620): checked against the privilege's purchases of the
// day, priced by the purchases made, and answered with the stage's record (10612) and the diamonds.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStageEntries : public WorldFamily
{
public:
    WorldStageEntries(WorldContext& context, World& world, BattleStore& battles);

private:
    void OnBuyEntries(Request& r);

    BattleStore& m_Battles;
};

} // namespace gameserver
