// The roles' upgradeable entries in the world's file.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

std::map<int32_t, UpgradeRecord> WorldStore::Upgrades(int64_t role)
{
    std::map<int32_t, UpgradeRecord> upgrades;
    // The query needs no order of its own, because the map sorts the rows by entry. A role without
    // stored entries gets an empty map.
    m_Db.EachRow("SELECT entry, level, queue_slot FROM role_upgrades WHERE role = ?1", role, [&](Statement& row) {
        upgrades[static_cast<int32_t>(row.Int(0))] = UpgradeRecord{static_cast<int32_t>(row.Int(1)), static_cast<int32_t>(row.Int(2))};
    });
    return upgrades;
}

bool WorldStore::SaveUpgrade(int64_t role, int32_t entry, const UpgradeRecord& upgrade)
{
    // The conflict key is the pair of role and entry, so saving entry 4 at level 3 over its level
    // 2 changes the one row. The level and the queue slot are always written together.
    Statement* s = m_Db.Prepare(
        "INSERT INTO role_upgrades (role, entry, level, queue_slot) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (role, entry) DO UPDATE SET level = excluded.level, queue_slot = excluded.queue_slot");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(entry)).Bind(3, static_cast<int64_t>(upgrade.level))
                    .Bind(4, static_cast<int64_t>(upgrade.queueSlot)).Run();
}

} // namespace gameserver
