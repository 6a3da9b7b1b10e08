#pragma once
// A stage's entries bought for diamonds (10620): checked against the privilege's purchases of the
// day, priced by the purchases made, and answered with the stage's record (10612) and the diamonds.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/CopyStageEntries.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStageEntries : public WorldFamily, public CopyStageEntries
{
public:
    WorldStageEntries(WorldContext& context, BattleStore& battles);

    StageEntries StageEntriesOf(int64_t roleId, const CopyRule& copy) override;
    void FillStageRecords(int64_t roleId, socket_struct::SocketStruct255& out) override;
    void AddStageRecord(int64_t roleId, const CopyRule& copy, socket_struct::SocketStruct255& out) override;

private:
    void OnBuyEntries(Request& r);

    BattleStore& m_Battles;
};

} // namespace gameserver
