// The stored energy and stage walk of each role.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Reads and upserts one row per role in each of two tables, energy and stage_walks. A load shows
// through its stored flag whether the role had a row, while the return value carries the outcome
// of the read itself, so callers need both. Each save writes the whole record over the old row.
bool WorldStore::LoadEnergy(int64_t role, EnergyRecord& out, bool& stored)
{
    // Cleared first because only the row callback sets it; without a row, out keeps what the
    // caller put in it.
    stored = false;
    return m_Db.ReadFirstRow("SELECT amount, since FROM energy WHERE role = ?1", role, [&](Statement& row) {
        stored = true;
        out.amount = row.Int(0);
        out.since = row.Int(1);
    });
}

bool WorldStore::SaveEnergy(int64_t role, const EnergyRecord& energy)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO energy (role, amount, since) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role) DO UPDATE SET amount = excluded.amount, since = excluded.since");
    return s && s->Bind(1, role).Bind(2, energy.amount).Bind(3, energy.since).Run();
}

bool WorldStore::LoadStageWalk(int64_t role, StageWalkRecord& out, bool& stored)
{
    stored = false;
    return m_Db.ReadFirstRow("SELECT stage, step, highest FROM stage_walks WHERE role = ?1", role, [&](Statement& row) {
        stored = true;
        out.stage = static_cast<int32_t>(row.Int(0));
        out.step = static_cast<int32_t>(row.Int(1));
        out.highest = static_cast<int32_t>(row.Int(2));
    });
}

bool WorldStore::SaveStageWalk(int64_t role, const StageWalkRecord& walk)
{
    // The record's highest is stored as given, with no comparison to the stored one, so the caller
    // has to keep it from falling.
    Statement* s = m_Db.Prepare(
        "INSERT INTO stage_walks (role, stage, step, highest) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (role) DO UPDATE SET stage = excluded.stage, step = excluded.step, highest = excluded.highest");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(walk.stage)).Bind(3, static_cast<int64_t>(walk.step))
                    .Bind(4, static_cast<int64_t>(walk.highest)).Run();
}

} // namespace gameserver
