#pragma once
// The discount sale: the sale of the tables running now, told on entering the game with the
// purchases each of its goods has left to the role (its day's and its total), and bought by the
// item at the sale's price, within those purchases and the hours the goods are offered for.

#include "Tools/GameServer/DiscountSaleGoods.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldDiscountSale : public WorldFamily, public DiscountSaleGoods
{
public:
    explicit WorldDiscountSale(WorldContext& context);

    void SendDiscountSale(Session& to) override;

private:
    void OnDiscountBuy(Request& r);
};

} // namespace gameserver
