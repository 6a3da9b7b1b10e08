#pragma once
// The discount sale as the other families reach it: the sale running now told to an entering role.

namespace gameserver
{

class Session;

class DiscountSaleGoods
{
public:
    // The discount sale running now (12220), its goods with the purchases left to the role, and a
    // purchase of its goods by their item (answered by 12221 with the item).
    virtual void SendDiscountSale(Session& to) = 0;

protected:
    ~DiscountSaleGoods() = default;
};

} // namespace gameserver
