// The union draw's waiting members and the draws held.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Keeps the members waiting for a union's draw and the draws already held. AddDrawSlot and
// ClearDrawSlots change the waiting list, and DrawSlots reads it in joining order. AddDraw writes
// a draw, then its players under the new draw's id, and Draws reads both back with the newest draw
// first.
std::vector<int64_t> WorldStore::DrawSlots(int64_t unionId)
{
    std::vector<int64_t> roles;
    // The join leaves out waiting roles that are not members of this union now, though their rows
    // stay in the table. Rowid settles the order of roles with the same joined time.
    Statement* s = m_Db.Prepare("SELECT union_draw_slots.role FROM union_draw_slots JOIN union_members "
                                "ON union_members.role = union_draw_slots.role AND union_members.union_id = union_draw_slots.union_id "
                                "WHERE union_draw_slots.union_id = ?1 ORDER BY union_draw_slots.joined, union_draw_slots.rowid");
    if (!s)
        return roles;
    s->Bind(1, unionId);
    while (s->Step())
        roles.push_back(s->Int(0));
    return roles;
}

bool WorldStore::AddDrawSlot(int64_t unionId, int64_t role, int64_t now)
{
    // REPLACE removes a row that clashes on a unique key before it inserts, so the new row carries
    // the new joined time.
    Statement* s = m_Db.Prepare("INSERT OR REPLACE INTO union_draw_slots (union_id, role, joined) VALUES (?1, ?2, ?3)");
    return s && s->Bind(1, unionId).Bind(2, role).Bind(3, now).Run();
}

bool WorldStore::ClearDrawSlots(int64_t unionId)
{
    Statement* s = m_Db.Prepare("DELETE FROM union_draw_slots WHERE union_id = ?1");
    return s && s->Bind(1, unionId).Run();
}

bool WorldStore::AddDraw(int64_t unionId, const UnionDrawRecord& draw)
{
    Statement* s = m_Db.Prepare("INSERT INTO union_draws (union_id, drawn, stake, pot, gold) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!s || !s->Bind(1, unionId).Bind(2, draw.drawn).Bind(3, draw.stake).Bind(4, draw.pot).Bind(5, draw.gold).Run())
        return false;
    // Read before the player inserts below, which would move the last insert id on. Each player
    // row needs the draw's id.
    int64_t id = m_Db.LastInsertId();
    for (size_t seat = 0; seat < draw.players.size(); ++seat)
    {
        Statement* p = m_Db.Prepare("INSERT INTO union_draw_players (draw_id, seat, name, won) VALUES (?1, ?2, ?3, ?4)");
        if (!p || !p->Bind(1, id).Bind(2, static_cast<int64_t>(seat)).Bind(3, draw.players[seat].name)
                       .Bind(4, static_cast<int64_t>(draw.players[seat].won ? 1 : 0)).Run())
            return false;
    }
    return true;
}

std::vector<UnionDrawRecord> WorldStore::Draws(int64_t unionId, int limit)
{
    std::vector<UnionDrawRecord> draws;
    std::vector<int64_t> ids;
    // Descending ids with a limit keep the newest draws: with ids 1 to 5 and a limit of 2, this
    // gives 5, then 4.
    Statement* s = m_Db.Prepare("SELECT id, drawn, stake, pot, gold FROM union_draws WHERE union_id = ?1 ORDER BY id DESC LIMIT ?2");
    if (!s)
        return draws;
    s->Bind(1, unionId).Bind(2, static_cast<int64_t>(limit));
    while (s->Step())
    {
        UnionDrawRecord draw;
        // The id isn't copied into the record, so ids grows in step with draws, and ids[i] finds
        // the players of draws[i] below.
        ids.push_back(s->Int(0));
        draw.drawn = s->Int(1);
        draw.stake = s->Int(2);
        draw.pot = s->Int(3);
        draw.gold = s->Int(4);
        draws.push_back(draw);
    }
    for (size_t i = 0; i < draws.size(); ++i)
    {
        Statement* p = m_Db.Prepare("SELECT name, won FROM union_draw_players WHERE draw_id = ?1 ORDER BY seat");
        // The draws already read still go back; those from this one on have no players.
        if (!p)
            break;
        p->Bind(1, ids[i]);
        while (p->Step())
            draws[i].players.push_back({p->Text(0), p->Int(1) != 0});
    }
    return draws;
}

} // namespace gameserver
