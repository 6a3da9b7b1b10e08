/*
 * Loads the discount sales and their goods from two text tables, then tells which sale runs, which
 * goods it still offers and at what price. The sales are read first, because each goods row is
 * attached to the sale it names. The first bad row ends the loading with an error that names it.
 */
#include "Tools/GameServer/DiscountSaleTables.h"

#include <algorithm>

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

namespace
{

constexpr int32_t kNoLimit = -1;
constexpr int32_t kFullRate = 10000;
constexpr int64_t kHourSeconds = 3600;

bool ValidLimit(int32_t value) { return value == kNoLimit || value > 0; }

} // namespace

const DiscountGoods* DiscountSale::Goods(int32_t item) const
{
    return FindBy(goods, &DiscountGoods::item, item);
}

int64_t DiscountSale::Price(int64_t itemPrice, const DiscountGoods& goods)
{
    // Adding 9999 before the division rounds up: a price of 99 at the rate 8500 gives 851499 /
    // 10000 = 85, and a price of 1 stays 1 at any valid rate.
    return (itemPrice * goods.rate + kFullRate - 1) / kFullRate;
}

bool DiscountSale::Offered(const DiscountGoods& goods, int64_t now) const
{
    // With a start of 1000 and 2 hours the goods are offered up to second 8199 and gone at 8200;
    // an earlier end of the sale cuts this short.
    int64_t until = goods.hours == kNoLimit ? endSeconds : startSeconds + goods.hours * kHourSeconds;
    return now >= startSeconds && now < std::min(until, endSeconds);
}

bool DiscountSaleTables::Load(const std::string& folder, std::string& error)
{
    TextTable sales, goods;
    if (!sales.Load(folder + "/discount_sale.txt", error) || !goods.Load(folder + "/discount_goods.txt", error))
        return false;
    if (!sales.RequireColumns("discount_sale", {"title", "start", "end"}, error))
        return false;
    if (!goods.RequireColumns("discount_goods", {"sale", "item", "rate", "daily", "total", "hours"}, error))
        return false;
    for (int32_t id : sales.Ids())
    {
        DiscountSale sale;
        sale.id = id;
        sale.title = sales.Text(id, "title");
        // The largest claim key, 20000 * 100000 + 99999 = 2000099999, still fits 32 bits.
        if (id < 1 || id > DiscountSale::kMaxId)
        {
            error = "the discount sale " + std::to_string(id) + " needs an id from 1 to " + std::to_string(DiscountSale::kMaxId);
            return false;
        }
        if (!sales.ReadTimeWindow(id, "the discount sale " + std::to_string(id), sale, error))
            return false;
        m_Sales.push_back(sale);
    }
    for (int32_t id : goods.Ids())
    {
        DiscountGoods entry{goods.Int(id, "item"), goods.Int(id, "rate"), goods.Int(id, "daily", kNoLimit),
                            goods.Int(id, "total", kNoLimit), goods.Int(id, "hours", kNoLimit)};
        std::string which = "the discount goods " + std::to_string(id);
        // This pointer into m_Sales holds because no sale is added any more in this loop.
        DiscountSale* sale = nullptr;
        for (DiscountSale& s : m_Sales)
            if (s.id == goods.Int(id, "sale"))
                sale = &s;
        if (!sale)
        {
            error = which + " name no sale";
            return false;
        }
        // Item 100000 in sale 1 would get the claim key 200000, which lies in the range of sale 2.
        if (entry.item < 1 || entry.item > DiscountSale::kMaxItem)
        {
            error = which + " name the item " + std::to_string(entry.item) + ", beyond the items a sale can offer";
            return false;
        }
        if (entry.rate <= 0 || entry.rate > kFullRate || !ValidLimit(entry.daily) || !ValidLimit(entry.total) || !ValidLimit(entry.hours))
        {
            error = which + " need a rate of 1 to 10000 and limits above 0 or -1";
            return false;
        }
        // An item appears once in a sale, since both Goods and the claim key tell its goods apart
        // by the item alone.
        if (sale->Goods(entry.item))
        {
            error = which + " offer the item " + std::to_string(entry.item) + " twice in one sale";
            return false;
        }
        sale->goods.push_back(entry);
    }
    return true;
}

const DiscountSale* DiscountSaleTables::RunningAt(int64_t now) const
{
    // When sales overlap, the earlier one in the list wins. The end is exclusive, so a sale may
    // start in the second another ends.
    for (const DiscountSale& sale : m_Sales)
        if (now >= sale.startSeconds && now < sale.endSeconds)
            return &sale;
    return nullptr;
}

} // namespace gameserver
