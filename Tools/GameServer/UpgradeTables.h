#pragma once
// The upgradeable entries from the sample's table: what an entry's next level asks and what it
// costs. The client reads the same columns, so that both show and charge alike.

#include <cstdint>
#include <map>
#include <string>

namespace gameserver
{

struct UpgradeRule
{
    int32_t id = 0;
    int32_t maxLevel = 0;
    // The entry that must have a level first (0: none).
    int32_t prerequisite = 0;
    // The player's level an entry asks before its first level, and how much more each level asks.
    int32_t requiredLevel = 0;
    int32_t levelStep = 0;
    // Gold for the next level: the cost times the level reached.
    int32_t cost = 0;

    int32_t NextRequiredLevel(int32_t level) const { return requiredLevel + level * levelStep; }
    int64_t NextCost(int32_t level) const { return static_cast<int64_t>(cost) * (level + 1); }
};

class UpgradeTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    // nullptr for an entry the table does not hold.
    const UpgradeRule* Entry(int32_t id) const;
    const std::map<int32_t, UpgradeRule>& Entries() const { return m_Entries; }

private:
    std::map<int32_t, UpgradeRule> m_Entries;
};

} // namespace gameserver
