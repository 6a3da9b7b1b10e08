/*
 * Sells the goods of the loaded tables: each is offered to a role with the stock left on its
 * server, and a purchase names just the goods id. Buying checks the stock and the daily limit,
 * charges the role, hands over the item, and stores the balance, the sold count and the day's
 * claim in one transaction. The client hears of a sale only after the commit. Charging changes the
 * role record in memory, so saving it is left to the calling code.
 */
#include "Tools/GameServer/WorldShop.h"

#include <algorithm>

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// A role's purchases of goods on a day, kept as claims keyed by the goods id (a kind of its own:
// the stage walk's actions count under 107).
constexpr int32_t kGoodsPurchaseClaim = 109;
// The offer's stock and time window when it has none.
constexpr int32_t kNoStock = -1;
constexpr int64_t kNoTimeLimit = -1;

} // namespace

WorldShop::WorldShop(WorldContext& context) : WorldFamily(context)
{
    Offer<ShopGoods>(*this);
    // The purchase request travels under 11501, the goods id in its one field.
    Answer(11501, "SocketStruct091", Needs::kRole, &WorldShop::OnMallBuy);
}

int32_t WorldShop::GoodsLeft(int32_t server, const ShopGoodsRule& goods)
{
    if (goods.stock < 0)
        return kNoStock;
    // The clamp keeps an exhausted stock apart from kNoStock: with a stock of 5 and 6 sold, the
    // bare difference is -1, which would read as unlimited.
    return static_cast<int32_t>(std::max<int64_t>(0, goods.stock - m_Store.GoodsSold(server, goods.id)));
}

void WorldShop::SendShopGoods(Session& to)
{
    for (const auto& entry : m_Tables.AllGoods())
    {
        const ShopGoodsRule& rule = entry.second;
        int32_t left = GoodsLeft(to.server, rule);
        // Unlimited goods come back as -1 and stay in the offer; a stock run down to 0 is left
        // out.
        if (left == 0)
            continue;
        SocketStruct124 goods;
        goods.set_field1(rule.id);
        goods.set_field2(rule.item);
        goods.set_field3(left);
        goods.set_field4(rule.category);
        goods.set_field5(rule.tag);
        goods.set_field6(rule.price);
        goods.set_field7(kNoTimeLimit);
        goods.set_field8(kNoTimeLimit);
        m_Replies.Send(to, 11501, goods);
    }
}

bool WorldShop::PayForItem(Request& r, RoleRecord& role, int32_t item, int64_t price, bool diamonds, const std::string& which,
                       std::vector<ItemChange>& changes)
{
    // A reference, so the charge below lands in the caller's record: 500 gold less a price of 300
    // leaves role.gold at 200.
    int64_t& balance = diamonds ? role.diamonds : role.gold;
    if (balance < price)
    {
        m_Replies.Refuse(r.session, diamonds ? kCodeShortDiamonds : kCodeShortGold,
               which + " cost " + std::to_string(price) + (diamonds ? " diamonds" : " gold") + ", the role has " + std::to_string(balance));
        return false;
    }
    balance -= price;
    // The price is already off the record here. When the bag is full the caller must drop that
    // record and leave its transaction uncommitted, as OnMallBuy does by returning.
    if (!Use<RoleBag>().GiveItems(role.id, item, 1, changes))
    {
        m_Replies.Refuse(r.session, kCodeBagFull, which + " do not fit in the main bag");
        return false;
    }
    return true;
}

void WorldShop::OnMallBuy(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const ShopGoodsRule* goods = m_Tables.Goods(id);
    if (!goods)
        return Refuse(r.session, kCodeNotAvailable, "no goods " + std::to_string(id) + " in the shops");
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    std::string which = "the goods " + std::to_string(id);
    int32_t left = Use<ShopGoods>().GoodsLeft(role.server, *goods);
    if (left == 0)
        return Refuse(r.session, kCodeSoldOut, which + " are sold out");
    if (goods->dailyLimit > 0 && m_Store.Claims(role.id, kGoodsPurchaseClaim, id, Today()) >= goods->dailyLimit)
        return Refuse(r.session, kCodeDailyLimit, which + " were bought " + std::to_string(goods->dailyLimit) + " times today");
    // Copied before the charge, so that SendRewarded gets the role from both sides of the
    // purchase.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<ShopGoods>().PayForItem(r, role, goods->item, goods->price, goods->diamonds, which, changes))
        return;
    // Unlimited goods keep no sold count, and goods without a daily limit keep no claim.
    bool stored = m_Store.SaveRole(role) && (goods->stock < 0 || m_Store.AddGoodsSold(role.server, id)) &&
                  (goods->dailyLimit <= 0 || m_Store.AddClaim(role.id, kGoodsPurchaseClaim, id, Today()));
    if (!stored || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the purchase cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    SocketStruct082 result;
    result.add_field1(id);
    // left was read before this sale: with a stock of 10 and 3 sold it is 7, and the reply says 6.
    result.add_field1(left < 0 ? kNoStock : left - 1);
    Send(r.session, 11502, result);
}

} // namespace gameserver
