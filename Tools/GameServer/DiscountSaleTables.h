#pragma once
// The discount sales from the sample's tables: each sale's title and time (UTC texts
// "yyyy-MM-dd hh:mm:ss" as the client shows their dates), and its goods: an item at a rate of its
// price in ten-thousandths, with the purchases a role may make of it a day and in all, and the hours
// from the sale's start it is offered for (-1: no limit, for the hours the sale's end).

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

struct DiscountGoods
{
    int32_t item = 0;
    int32_t rate = 10000;
    int32_t daily = -1;
    int32_t total = -1;
    int32_t hours = -1;
};

struct DiscountSale : TimeWindow
{
    // Sale ids and items below these keep each sale's goods apart in one 32-bit claim key.
    static constexpr int32_t kMaxId = 20000;
    static constexpr int32_t kMaxItem = 99999;

    int32_t id = 0;
    std::string title;
    std::vector<DiscountGoods> goods;

    const DiscountGoods* Goods(int32_t item) const;
    int32_t ClaimKey(const DiscountGoods& goods) const { return id * (kMaxItem + 1) + goods.item; }
    // The goods' price: the item's, at the rate, rounded up.
    static int64_t Price(int64_t itemPrice, const DiscountGoods& goods);
    // Whether the goods are still offered at the time (seconds since 1970).
    bool Offered(const DiscountGoods& goods, int64_t now) const;
};

class DiscountSaleTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    // The first sale running at the time; nullptr when none is.
    const DiscountSale* RunningAt(int64_t now) const;
    const std::vector<DiscountSale>& Sales() const { return m_Sales; }

private:
    std::vector<DiscountSale> m_Sales;
};

} // namespace gameserver
