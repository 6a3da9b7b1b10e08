// The stored daily rewards and activity tasks.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Holds two kinds of state per role: one daily_rewards row with a day count and the last day, and
// activity rows by day and task. Days are plain numbers supplied by the caller, as nothing here
// reads a clock. DailyRewardState gives zeros when there is no row.
bool WorldStore::DailyRewardState(int64_t role, int64_t& days, int64_t& lastDay)
{
    days = lastDay = 0;
    return m_Db.ReadFirstRow("SELECT days, last_day FROM daily_rewards WHERE role = ?1", role, [&](Statement& row) {
        days = row.Int(0);
        lastDay = row.Int(1);
    });
}

bool WorldStore::SetDailyRewardState(int64_t role, int64_t days, int64_t lastDay)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO daily_rewards (role, days, last_day) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role) DO UPDATE SET days = excluded.days, last_day = excluded.last_day");
    return s && s->Bind(1, role).Bind(2, days).Bind(3, lastDay).Run();
}

// A task with no row for that day has no entry, so callers must treat a missing key as no stored
// progress.
std::map<int32_t, ActivityRecord> WorldStore::Activity(int64_t role, int64_t day)
{
    std::map<int32_t, ActivityRecord> tasks;
    Statement* s = m_Db.Prepare("SELECT task, progress, claimed FROM activity WHERE role = ?1 AND day = ?2");
    if (!s)
        return tasks;
    s->Bind(1, role).Bind(2, day);
    while (s->Step())
        tasks[static_cast<int32_t>(s->Int(0))] = ActivityRecord{static_cast<int32_t>(s->Int(1)), s->Int(2) != 0};
    return tasks;
}

bool WorldStore::SetActivity(int64_t role, int64_t day, int32_t task, const ActivityRecord& record)
{
    // Saving for day 12 removes the role's rows for day 11 and before, so old days don't pile up;
    // other tasks of day 12 stay.
    Statement* old = m_Db.Prepare("DELETE FROM activity WHERE role = ?1 AND day < ?2");
    Statement* s = m_Db.Prepare(
        "INSERT INTO activity (role, day, task, progress, claimed) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (role, day, task) DO UPDATE SET progress = excluded.progress, claimed = excluded.claimed");
    // The chain stops at the first failure, so the new record is written only after the delete has
    // succeeded.
    return old && old->Bind(1, role).Bind(2, day).Run() && s &&
           s->Bind(1, role).Bind(2, day).Bind(3, static_cast<int64_t>(task)).Bind(4, static_cast<int64_t>(record.progress))
               .Bind(5, record.claimed ? 1 : 0).Run();
}

} // namespace gameserver
