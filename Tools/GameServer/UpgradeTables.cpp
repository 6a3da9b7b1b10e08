/*
 * Loads the upgrade entries in two passes, first each row's own numbers, then the links between
 * entries. Entry serves both the second pass and the callers, and gives a pointer into the map.
 */
#include "Tools/GameServer/UpgradeTables.h"

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool UpgradeTables::Load(const std::string& folder, std::string& error)
{
    TextTable entries;
    if (!entries.Load(folder + "/upgrade.txt", error))
        return false;
    if (!entries.RequireColumns("upgrade", {"maxLevel", "prerequisite", "requiredLevel", "levelStep", "cost"}, error))
        return false;
    for (int32_t id : entries.Ids())
    {
        // A blank prerequisite reads as 0, which stands for none; a blank levelStep passes as 0
        // too.
        UpgradeRule rule{id, entries.Int(id, "maxLevel"), entries.Int(id, "prerequisite"), entries.Int(id, "requiredLevel"),
                         entries.Int(id, "levelStep"), entries.Int(id, "cost")};
        // An entry without levels could never be raised; a free one would be raised for nothing.
        if (rule.maxLevel <= 0 || rule.cost <= 0 || rule.levelStep < 0)
        {
            error = "the upgrade entry " + std::to_string(id) + " needs a top level and a cost above 0";
            return false;
        }
        m_Entries[id] = rule;
    }
    // This waits until all rows are in, so an entry may ask for one further down: entry 5 asking
    // for 9 would fail if checked while row 5 was read.
    for (const auto& [id, rule] : m_Entries)
        if (rule.prerequisite != 0 && !Entry(rule.prerequisite))
        {
            error = "the upgrade entry " + std::to_string(id) + " asks for the entry " + std::to_string(rule.prerequisite) +
                    ", which the table does not hold";
            return false;
        }
    return true;
}

const UpgradeRule* UpgradeTables::Entry(int32_t id) const
{
    return FindValue(m_Entries, id);
}

} // namespace gameserver
