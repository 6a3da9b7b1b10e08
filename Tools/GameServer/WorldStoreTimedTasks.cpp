// The roles' running timed tasks in the world's file.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Keeps one start value per role, which each save overwrites. Loading sets started to 0 before the
// read, so a role without a row gives the same 0 as a stored zero.
bool WorldStore::LoadTimedTaskStart(int64_t role, int64_t& started)
{
    started = 0;
    return m_Db.ReadFirstRow("SELECT started FROM timed_tasks WHERE role = ?1", role, [&](Statement& row) {
        started = row.Int(0);
    });
}

bool WorldStore::SaveTimedTaskStart(int64_t role, int64_t started)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO timed_tasks (role, started) VALUES (?1, ?2) ON CONFLICT (role) DO UPDATE SET started = excluded.started");
    return s && s->Bind(1, role).Bind(2, started).Run();
}

} // namespace gameserver
