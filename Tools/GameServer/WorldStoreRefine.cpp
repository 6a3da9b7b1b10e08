// The stored refine stones of items with their lines, and each role's rerolls of the day.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Stores an item's refine stones in refine_slots and their lines in refine_lines, tied by item and
// slot, and keeps one reroll count per role together with its day. Saving a slot replaces its
// stone and its full list of lines. Reading collects the slots first, then fills in the lines with
// one query run per slot, in the order they were saved.
std::vector<RefineSlot> WorldStore::RefineSlots(int64_t item)
{
    std::vector<RefineSlot> slots;
    m_Db.EachRow("SELECT slot, stone FROM refine_slots WHERE item = ?1 ORDER BY slot", item, [&](Statement& row) {
        RefineSlot slot;
        slot.slot = static_cast<int32_t>(row.Int(0));
        slot.stone = static_cast<int32_t>(row.Int(1));
        slots.push_back(slot);
    });
    Statement* l = m_Db.Prepare(
        "SELECT attribute, value, state, drawn, drawn_attribute, drawn_value FROM refine_lines "
        "WHERE item = ?1 AND slot = ?2 ORDER BY line");
    // Without the line query the slots still go back, with empty line lists.
    if (!l)
        return slots;
    for (RefineSlot& slot : slots)
    {
        // One prepared statement serves all the slots, and SQLite refuses new bindings on a
        // stepped statement until it is reset.
        l->Reset();
        l->Bind(1, item).Bind(2, static_cast<int64_t>(slot.slot));
        while (l->Step())
        {
            RefineLine line;
            line.attribute = static_cast<int32_t>(l->Int(0));
            line.value = static_cast<int32_t>(l->Int(1));
            line.state = static_cast<int32_t>(l->Int(2));
            line.drawn = l->Int(3) != 0;
            line.drawnAttribute = static_cast<int32_t>(l->Int(4));
            line.drawnValue = static_cast<int32_t>(l->Int(5));
            slot.lines.push_back(line);
        }
    }
    return slots;
}

bool WorldStore::SaveRefineSlot(int64_t item, const RefineSlot& slot)
{
    Statement* s = m_Db.Prepare("INSERT OR REPLACE INTO refine_slots (item, slot, stone) VALUES (?1, ?2, ?3)");
    if (!s || !s->Bind(1, item).Bind(2, static_cast<int64_t>(slot.slot)).Bind(3, static_cast<int64_t>(slot.stone)).Run())
        return false;
    Statement* clear = m_Db.Prepare("DELETE FROM refine_lines WHERE item = ?1 AND slot = ?2");
    if (!clear || !clear->Bind(1, item).Bind(2, static_cast<int64_t>(slot.slot)).Run())
        return false;
    Statement* add = m_Db.Prepare(
        "INSERT INTO refine_lines (item, slot, line, attribute, value, state, drawn, drawn_attribute, drawn_value) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!add)
        return false;
    // The position in the vector becomes the line number, which RefineSlots sorts by to restore
    // the order.
    for (size_t i = 0; i < slot.lines.size(); ++i)
    {
        const RefineLine& line = slot.lines[i];
        add->Reset();
        if (!add->Bind(1, item)
                 .Bind(2, static_cast<int64_t>(slot.slot))
                 .Bind(3, static_cast<int64_t>(i))
                 .Bind(4, static_cast<int64_t>(line.attribute))
                 .Bind(5, static_cast<int64_t>(line.value))
                 .Bind(6, static_cast<int64_t>(line.state))
                 .Bind(7, static_cast<int64_t>(line.drawn ? 1 : 0))
                 .Bind(8, static_cast<int64_t>(line.drawnAttribute))
                 .Bind(9, static_cast<int64_t>(line.drawnValue))
                 .Run())
            return false;
    }
    return true;
}

// True only if exactly one slot row was deleted, so clearing a slot that holds no stone returns
// false.
bool WorldStore::ClearRefineSlot(int64_t item, int32_t slot)
{
    Statement* s = m_Db.Prepare("DELETE FROM refine_slots WHERE item = ?1 AND slot = ?2");
    return s && s->Bind(1, item).Bind(2, static_cast<int64_t>(slot)).Run() && m_Db.Changes() == 1;
}

// A count stored for another day doesn't match, so a new day starts at 0 without an explicit
// reset.
int32_t WorldStore::Rerolls(int64_t role, int64_t day)
{
    Statement* s = m_Db.Prepare("SELECT count FROM refine_rerolls WHERE role = ?1 AND day = ?2");
    return s && s->Bind(1, role).Bind(2, day).Step() ? static_cast<int32_t>(s->Int(0)) : 0;
}

bool WorldStore::SetRerolls(int64_t role, int64_t day, int32_t count)
{
    // The conflict is on role alone, so a role has one row and a new day takes it over. If day 10
    // had count 3, saving day 11 with 1 leaves only day 11, and Rerolls for day 10 then gives 0.
    Statement* s = m_Db.Prepare(
        "INSERT INTO refine_rerolls (role, day, count) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role) DO UPDATE SET day = excluded.day, count = excluded.count");
    return s && s->Bind(1, role).Bind(2, day).Bind(3, static_cast<int64_t>(count)).Run();
}

} // namespace gameserver
