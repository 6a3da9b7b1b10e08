// The roles' growth boards in the world's file.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

#include <iterator>

namespace gameserver
{

// Loads and saves a role's board as one growth_boards row plus one growth_slots row per slot,
// keyed by the slot's index in the array. A role with no rows loads as a default GrowthBoardState
// and still counts as success. When a load returns false, out may be partly filled, so it is only
// meaningful on true.
bool WorldStore::LoadGrowthBoard(int64_t role, GrowthBoardState& out)
{
    out = GrowthBoardState();
    Statement* board = m_Db.Prepare("SELECT stock1, stock2, stock3, page1, page2, spirit FROM growth_boards WHERE role = ?1");
    if (!board)
        return false;
    if (board->Bind(1, role).Step())
    {
        // Columns 0 to 2 are stock1 to stock3, so kind is both column and array index, and the
        // pages follow at 3 and 4. Reordering the SELECT list would break this.
        for (int kind = 0; kind < 3; ++kind)
            out.stock[kind] = static_cast<int32_t>(board->Int(kind));
        out.pages[0] = static_cast<int32_t>(board->Int(3));
        out.pages[1] = static_cast<int32_t>(board->Int(4));
        out.spirit = board->Int(5);
    }
    // Step is false for a missing row as well as for an error. Failed separates the two, so a role
    // without a board row goes on to the slots.
    if (board->Failed())
        return false;
    Statement* slots = m_Db.Prepare("SELECT slot, level, status, item_kind, started, kind FROM growth_slots WHERE role = ?1");
    if (!slots)
        return false;
    slots->Bind(1, role);
    while (slots->Step())
    {
        int64_t index = slots->Int(0);
        // The stored index is checked at its full 64 bits before it touches the array. A row
        // outside the array, such as slot -1, is skipped and the load goes on.
        if (index < 0 || index >= static_cast<int64_t>(std::size(out.slots)))
            continue;
        GrowthSlotState& slot = out.slots[index];
        slot.level = static_cast<int32_t>(slots->Int(1));
        slot.status = static_cast<int32_t>(slots->Int(2));
        slot.itemKind = static_cast<int32_t>(slots->Int(3));
        slot.started = slots->Int(4);
        slot.kind = static_cast<int32_t>(slots->Int(5));
    }
    return !slots->Failed();
}

// Upserts the board row, then a row for every slot, unused ones too, so no slot keeps values from
// an earlier save and no delete is needed. The first failing statement ends the save with false.
bool WorldStore::SaveGrowthBoard(int64_t role, const GrowthBoardState& board)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO growth_boards (role, stock1, stock2, stock3, page1, page2, spirit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT (role) DO UPDATE SET stock1 = excluded.stock1, stock2 = excluded.stock2, stock3 = excluded.stock3, "
        "page1 = excluded.page1, page2 = excluded.page2, spirit = excluded.spirit");
    if (!s || !s->Bind(1, role).Bind(2, static_cast<int64_t>(board.stock[0])).Bind(3, static_cast<int64_t>(board.stock[1]))
                   .Bind(4, static_cast<int64_t>(board.stock[2])).Bind(5, static_cast<int64_t>(board.pages[0]))
                   .Bind(6, static_cast<int64_t>(board.pages[1])).Bind(7, board.spirit).Run())
        return false;
    for (size_t index = 0; index < std::size(board.slots); ++index)
    {
        const GrowthSlotState& slot = board.slots[index];
        Statement* row = m_Db.Prepare(
            "INSERT INTO growth_slots (role, slot, level, status, item_kind, started, kind) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
            "ON CONFLICT (role, slot) DO UPDATE SET level = excluded.level, status = excluded.status, "
            "item_kind = excluded.item_kind, started = excluded.started, kind = excluded.kind");
        if (!row || !row->Bind(1, role).Bind(2, static_cast<int64_t>(index)).Bind(3, static_cast<int64_t>(slot.level))
                         .Bind(4, static_cast<int64_t>(slot.status)).Bind(5, static_cast<int64_t>(slot.itemKind))
                         .Bind(6, slot.started).Bind(7, static_cast<int64_t>(slot.kind)).Run())
            return false;
    }
    return true;
}

} // namespace gameserver
