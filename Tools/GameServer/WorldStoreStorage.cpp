// The storage slots each role bought.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Keeps one total of bought slots per role. Reading gives 0 when there is no row or the query
// can't be prepared. Writing replaces the total, so callers pass the new sum, not the increase.
int32_t WorldStore::BoughtStorageSlots(int64_t role)
{
    Statement* s = m_Db.Prepare("SELECT bought FROM storage_slots WHERE role = ?1");
    return s && s->Bind(1, role).Step() ? static_cast<int32_t>(s->Int(0)) : 0;
}

bool WorldStore::SetBoughtStorageSlots(int64_t role, int32_t bought)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO storage_slots (role, bought) VALUES (?1, ?2) ON CONFLICT (role) DO UPDATE SET bought = excluded.bought");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(bought)).Run();
}

} // namespace gameserver
