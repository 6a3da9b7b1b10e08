/*
 * Reads the draw kinds with their prices and card pools, and refuses the table at the first kind
 * with an unknown item, an empty pool or a negative price. The item tables have to be loaded
 * before, as the pool items are looked up in them.
 */
#include "Tools/GameServer/DrawTables.h"

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool DrawTables::Load(const std::string& folder, const GameTables& tables, std::string& error)
{
    TextTable kinds;
    if (!kinds.Load(folder + "/draw_kind.txt", error))
        return false;
    if (!kinds.RequireColumns("draw_kind", {"diamonds", "single", "all", "item1"}, error))
        return false;
    for (int32_t id : kinds.Ids())
    {
        DrawKindRule rule;
        rule.kind = id;
        rule.diamonds = kinds.Int(id, "diamonds") != 0;
        rule.singlePrice = kinds.Int(id, "single");
        rule.allPrice = kinds.Int(id, "all");
        // Stops at the first missing number: with item1, item2 and item4, the last is not read.
        for (int n = 1; kinds.HasColumn("item" + std::to_string(n)); ++n)
        {
            int32_t item = kinds.Int(id, "item" + std::to_string(n));
            // 0 marks an unused cell; cells after it still count.
            if (item == 0)
                continue;
            if (!tables.Item(item))
            {
                error = "the draw kind " + std::to_string(id) + " holds the unknown item " + std::to_string(item);
                return false;
            }
            // An item named in two columns is in the pool twice.
            rule.pool.push_back(item);
        }
        if (rule.pool.empty() || rule.singlePrice < 0 || rule.allPrice < 0)
        {
            error = "the draw kind " + std::to_string(id) + " needs items in its pool and no negative price";
            return false;
        }
        m_Kinds[id] = rule;
    }
    return true;
}

const DrawKindRule* DrawTables::Kind(int32_t kind) const
{
    return FindValue(m_Kinds, kind);
}

} // namespace gameserver
