// The roles' training in the world's file.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Loads and saves one role_training row per role. A load shows through stored whether a row was
// found and leaves out untouched if not, so callers set any defaults beforehand; the return value
// is that of the read itself. A save overwrites the whole record.
bool WorldStore::LoadTraining(int64_t role, TrainingRecord& out, bool& stored)
{
    stored = false;
    return m_Db.ReadFirstRow("SELECT flag, stage, points FROM role_training WHERE role = ?1", role, [&](Statement& row) {
        stored = true;
        out.flag = static_cast<int32_t>(row.Int(0));
        out.stage = static_cast<int32_t>(row.Int(1));
        out.points = static_cast<int32_t>(row.Int(2));
    });
}

bool WorldStore::SaveTraining(int64_t role, const TrainingRecord& training)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO role_training (role, flag, stage, points) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (role) DO UPDATE SET flag = excluded.flag, stage = excluded.stage, points = excluded.points");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(training.flag)).Bind(3, static_cast<int64_t>(training.stage))
                    .Bind(4, static_cast<int64_t>(training.points)).Run();
}

} // namespace gameserver
