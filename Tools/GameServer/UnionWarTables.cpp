/*
 * Reads union_war_land.txt into a list in file order and stops at the first land whose numbers
 * cannot make a war. Lands read before that stay in the list, so the lookups count only after Load
 * returned true.
 */
#include "Tools/GameServer/UnionWarTables.h"

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool UnionWarTables::Load(const std::string& folder, std::string& error)
{
    TextTable lands;
    if (!lands.Load(folder + "/union_war_land.txt", error))
        return false;
    if (!lands.RequireColumns("union_war_land", {"name", "preparation", "fight", "honour", "holding_gold"}, error))
        return false;
    for (int32_t id : lands.Ids())
    {
        UnionWarLand land{id, lands.Text(id, "name"), lands.Int(id, "preparation"), lands.Int(id, "fight"), lands.Int(id, "honour"),
                         lands.Int(id, "holding_gold")};
        // A blank cell reads as 0, which passes for preparation, honour and holding gold, but a
        // fight needs at least one second.
        if (land.preparationSeconds < 0 || land.fightSeconds <= 0 || land.honour < 0 || land.holdingGold < 0)
        {
            error = "the union war land " + std::to_string(id) + " needs a preparation of 0 s or more, a fight of more than 0 s "
                    "and no negative honour or holding gold";
            return false;
        }
        m_Lands.push_back(land);
    }
    return true;
}

const UnionWarLand* UnionWarTables::Land(int32_t id) const
{
    return FindBy(m_Lands, &UnionWarLand::id, id);
}

} // namespace gameserver
