// The rewards waiting in the roles' storage chests in the world's file.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Holds each waiting reward as a row of its own, added by role and item. StorageRewards lists them
// in id order, and the id in each record is what DropStorageReward takes to remove just that one.
std::vector<StorageRewardRecord> WorldStore::StorageRewards(int64_t role)
{
    std::vector<StorageRewardRecord> rewards;
    m_Db.EachRow("SELECT id, item FROM storage_rewards WHERE role = ?1 ORDER BY id", role, [&](Statement& row) {
        rewards.push_back(StorageRewardRecord{row.Int(0), static_cast<int32_t>(row.Int(1))});
    });
    return rewards;
}

bool WorldStore::AddStorageReward(int64_t role, int32_t item)
{
    Statement* s = m_Db.Prepare("INSERT INTO storage_rewards (role, item) VALUES (?1, ?2)");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(item)).Run();
}

bool WorldStore::DropStorageReward(int64_t id)
{
    // The delete also succeeds when no row has this id, so true doesn't prove that a reward was
    // removed.
    Statement* s = m_Db.Prepare("DELETE FROM storage_rewards WHERE id = ?1");
    return s && s->Bind(1, id).Run();
}

} // namespace gameserver
