// The union war's lands held by unions.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

bool WorldStore::LandHolder(int32_t land, int64_t& unionId, int64_t& since)
{
    // False means either that no row exists for the land or that the query failed. In both cases
    // unionId and since keep what the caller put in them.
    Statement* s = m_Db.Prepare("SELECT union_id, since FROM union_lands WHERE land = ?1");
    if (!s || !s->Bind(1, static_cast<int64_t>(land)).Step())
        return false;
    unionId = s->Int(0);
    since = s->Int(1);
    // Both columns are copied out before the reset, because they belong to the row the statement
    // stands on.
    s->Reset();
    return true;
}

bool WorldStore::SetLandHolder(int32_t land, int64_t unionId, int64_t since)
{
    // The land is the conflict key, so a land has one holder at a time. If union 7 holds land 3, a
    // call with (3, 9, t) overwrites that row with union 9 and time t instead of adding a second.
    Statement* s = m_Db.Prepare(
        "INSERT INTO union_lands (land, union_id, since) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (land) DO UPDATE SET union_id = excluded.union_id, since = excluded.since");
    return s && s->Bind(1, static_cast<int64_t>(land)).Bind(2, unionId).Bind(3, since).Run();
}

std::vector<int32_t> WorldStore::LandsOf(int64_t unionId)
{
    std::vector<int32_t> lands;
    m_Db.EachRow("SELECT land FROM union_lands WHERE union_id = ?1 ORDER BY land", unionId, [&](Statement& row) {
        lands.push_back(static_cast<int32_t>(row.Int(0)));
    });
    return lands;
}

} // namespace gameserver
