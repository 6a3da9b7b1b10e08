#pragma once
// The shops: the merchant's and the mall's goods, offered to a role as it enters the game and bought
// by their goods id for gold or diamonds, within the server's stock and the role's daily limit.

#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/ShopGoods.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldShop : public WorldFamily, public ShopGoods
{
public:
    explicit WorldShop(WorldContext& context);

    int32_t GoodsLeft(int32_t server, const ShopGoodsRule& goods) override;
    void SendShopGoods(Session& to) override;
    bool PayForItem(Request& r, RoleRecord& role, int32_t item, int64_t price, bool diamonds, const std::string& which,
                    std::vector<ItemChange>& changes) override;

private:
    void OnMallBuy(Request& r);
};

} // namespace gameserver
