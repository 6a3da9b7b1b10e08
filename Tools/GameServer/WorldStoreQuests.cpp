// The stored quest progress counters.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

namespace
{

// Keeps progress counters keyed by role, type, target and sub key. TrackQuestCounter has to create
// a counter before AddQuestCount can raise it, because adding only updates rows that exist, and
// DropQuestCounter ends the counting. The statements for a single counter share BindKey, which
// fills ?1 to ?4 in that fixed order and returns the statement so that callers can bind more or
// run it.
Statement& BindKey(Statement& s, int64_t role, const QuestCounterKey& key)
{
    return s.Bind(1, role).Bind(2, static_cast<int64_t>(key.type)).Bind(3, static_cast<int64_t>(key.target))
        .Bind(4, static_cast<int64_t>(key.subKey));
}

} // namespace

std::vector<QuestCounter> WorldStore::QuestCounters(int64_t role)
{
    std::vector<QuestCounter> counters;
    m_Db.EachRow("SELECT type, target, sub_key, count FROM quest_counters WHERE role = ?1 ORDER BY type, target, sub_key", role,
                 [&](Statement& row) {
                     counters.push_back(QuestCounter{
                         QuestCounterKey{static_cast<int32_t>(row.Int(0)), static_cast<int32_t>(row.Int(1)), static_cast<int32_t>(row.Int(2))},
                         row.Int(3)});
                 });
    return counters;
}

// Gives 0 for a counter that isn't tracked as well as for one still at zero.
int64_t WorldStore::QuestCount(int64_t role, const QuestCounterKey& key)
{
    Statement* s = m_Db.Prepare("SELECT count FROM quest_counters WHERE role = ?1 AND type = ?2 AND target = ?3 AND sub_key = ?4");
    return s && BindKey(*s, role, key).Step() ? s->Int(0) : 0;
}

bool WorldStore::TrackQuestCounter(int64_t role, const QuestCounterKey& key, bool reset)
{
    // Both texts start a missing counter at 0. With reset, an existing count of 5 goes back to 0;
    // without it, the 5 stays, so tracking the same key again keeps the progress.
    Statement* s = m_Db.Prepare(reset ? "INSERT INTO quest_counters (role, type, target, sub_key, count) VALUES (?1, ?2, ?3, ?4, 0) "
                                        "ON CONFLICT (role, type, target, sub_key) DO UPDATE SET count = 0"
                                      : "INSERT INTO quest_counters (role, type, target, sub_key, count) VALUES (?1, ?2, ?3, ?4, 0) "
                                        "ON CONFLICT (role, type, target, sub_key) DO NOTHING");
    return s && BindKey(*s, role, key).Run();
}

bool WorldStore::AddQuestCount(int64_t role, const QuestCounterKey& key, int64_t amount, bool& counted)
{
    counted = false;
    // MIN caps the sum at the largest signed 32-bit value: 2147483640 plus 10 is stored as
    // 2147483647.
    Statement* s = m_Db.Prepare(
        "UPDATE quest_counters SET count = MIN(count + ?5, 2147483647) WHERE role = ?1 AND type = ?2 AND target = ?3 AND sub_key = ?4");
    if (!s || !BindKey(*s, role, key).Bind(5, amount).Run())
        return false;
    // An UPDATE that matches no row still succeeds, so the change count is what shows whether the
    // role tracks this key. It has to be read before another statement changes rows.
    counted = m_Db.Changes() > 0;
    return true;
}

bool WorldStore::DropQuestCounter(int64_t role, const QuestCounterKey& key)
{
    Statement* s = m_Db.Prepare("DELETE FROM quest_counters WHERE role = ?1 AND type = ?2 AND target = ?3 AND sub_key = ?4");
    return s && BindKey(*s, role, key).Run();
}

} // namespace gameserver
