#include "Tools/GameServer/GrowthTables.h"

#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool GrowthTables::Load(const std::string& folder, std::string& error)
{
    TextTable rewards, prices, privileges;
    if (!rewards.Load(folder + "/growth_reward.txt", error) || !prices.Load(folder + "/growth_slot_price.txt", error) ||
        !privileges.Load(folder + "/privilege.txt", error))
        return false;
    if (!rewards.RequireColumns("growth_reward", {"kind", "level", "reward1"}, error) ||
        !prices.RequireColumns("growth_slot_price", {"price1", "price2", "price3"}, error) ||
        !privileges.RequireColumns("privilege", {"purchaseLimit"}, error))
        return false;
    for (int32_t id : rewards.Ids())
        m_FirstRewards.emplace(std::make_pair(rewards.Int(id, "kind"), rewards.Int(id, "level")), rewards.Int(id, "reward1"));
    for (int32_t number : prices.Ids())
        for (int32_t level = 1; level <= kTopLevel; ++level)
        {
            int32_t price = prices.Int(number, "price" + std::to_string(level));
            if (price < 0)
            {
                error = "growth_slot_price: slot " + std::to_string(number) + " has a negative price";
                return false;
            }
            m_Prices[level - 1][number] = price;
        }
    for (int32_t number = 1; number <= kSlots; ++number)
        if (!prices.HasRow(number))
        {
            error = "growth_slot_price: no row for slot " + std::to_string(number);
            return false;
        }
    // Row 1 is privilege level 0.
    m_PurchaseLimit = privileges.Int(1, "purchaseLimit");
    return true;
}

int32_t GrowthTables::FirstReward(int32_t kind, int32_t level) const
{
    auto found = m_FirstRewards.find({kind, level});
    return found == m_FirstRewards.end() ? -1 : found->second;
}

int64_t GrowthTables::SlotPrice(int32_t number, int32_t level) const
{
    if (level < 1 || level > kTopLevel)
        return -1;
    auto found = m_Prices[level - 1].find(number);
    return found == m_Prices[level - 1].end() ? -1 : found->second;
}

} // namespace gameserver
