#pragma once
// The growth board's tables, which the client reads too: a harvest's first payout by kind and the
// role's level (growth_reward), the diamonds that open and raise each slot (growth_slot_price) and
// the stock purchases a day (privilege's purchaseLimit; the server's roles hold privilege 0).

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace gameserver
{

class GrowthTables
{
public:
    static constexpr int32_t kSlots = 9;
    static constexpr int32_t kKinds = 3;
    static constexpr int32_t kTopLevel = 3;

    bool Load(const std::string& folder, std::string& error);

    // The first reward of the kind's first row at exactly the level (as the client picks it); -1
    // when no row holds that pair.
    int32_t FirstReward(int32_t kind, int32_t level) const;
    // The diamonds that bring slot number (1-9) to the level (1-3).
    int64_t SlotPrice(int32_t number, int32_t level) const;
    int32_t PurchaseLimit() const { return m_PurchaseLimit; }

private:
    std::map<std::pair<int32_t, int32_t>, int32_t> m_FirstRewards;  // (kind, level) -> reward1
    std::map<int32_t, int32_t> m_Prices[kTopLevel];                 // by level - 1: number -> price
    int32_t m_PurchaseLimit = 0;
};

} // namespace gameserver
