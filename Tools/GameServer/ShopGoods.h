#pragma once
// The shops as the other families reach them: the goods the server still holds, the offers told
// at entry, and an item paid for.

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

struct Request;
class Session;

class ShopGoods
{
public:
    // The goods the server still holds (-1: no stock kept), and the offers a role gets on entry.
    virtual int32_t GoodsLeft(int32_t server, const ShopGoodsRule& goods) = 0;
    virtual void SendShopGoods(Session& to) = 0;
    // Takes the price from the role's gold or diamonds and puts the item in its bag; false (refused
    // as "which" cost too much or do not fit) when it cannot.
    virtual bool PayForItem(Request& r, RoleRecord& role, int32_t item, int64_t price, bool diamonds, const std::string& which,
                            std::vector<ItemChange>& changes) = 0;

protected:
    ~ShopGoods() = default;
};

} // namespace gameserver
