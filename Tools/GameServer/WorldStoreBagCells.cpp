// The cells each role bought, by bag.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Keeps one count per role and bag in bag_cells. Reading gives 0 when no row exists or the query
// can't be prepared. Writing stores the given total over the old one: after 4, storing 6 leaves 6,
// not 10.
int32_t WorldStore::BoughtCells(int64_t role, int32_t bag)
{
    Statement* s = m_Db.Prepare("SELECT bought FROM bag_cells WHERE role = ?1 AND bag = ?2");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(bag)).Step() ? static_cast<int32_t>(s->Int(0)) : 0;
}

bool WorldStore::SetBoughtCells(int64_t role, int32_t bag, int32_t bought)
{
    Statement* s = m_Db.Prepare("INSERT INTO bag_cells (role, bag, bought) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (role, bag) DO UPDATE SET bought = excluded.bought");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(bag)).Bind(3, static_cast<int64_t>(bought)).Run();
}

} // namespace gameserver
