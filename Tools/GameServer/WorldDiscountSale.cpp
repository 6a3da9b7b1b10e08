/*
 * Tells a role which discount sale is running and sells that sale's goods one at a time. Telling
 * and buying count purchases from the same claims, under the sale's own key, so the numbers shown
 * and the limits enforced agree. A purchase runs from the sale and hour checks through the two
 * limits to payment, and the claims it adds are stored in the same transaction as the role. The
 * role hears of its new values after the commit.
 */
#include "Tools/GameServer/WorldDiscountSale.h"

#include <algorithm>

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/ShopGoods.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// A role's purchases of a sale's goods, on the day and in all (the day 0), keyed by the sale's claim key.
constexpr int32_t kDiscountDailyClaim = 110;
// Daily claims are filed under today's date, lifetime ones under day 0. Adding a claim under the
// wrong day would make a total limit renew itself daily.
constexpr int32_t kDiscountTotalClaim = 111;
constexpr int32_t kNoLimit = -1;

// The purchases left under a limit (-1 for none) after the claims counted against it.
int32_t PurchasesLeft(int32_t limit, int64_t claimed)
{
    // With a limit of 3, two claims leave 1 and four leave 0, since the result never drops below
    // zero. No limit stays -1, which is why callers can test for exactly 0 to mean used up.
    return limit == kNoLimit ? kNoLimit : static_cast<int32_t>(std::max<int64_t>(0, limit - claimed));
}

} // namespace

void WorldDiscountSale::SendDiscountSale(Session& to)
{
    // A null sale means none is running, and the client is then sent nothing at all.
    const DiscountSale* sale = m_Tables.DiscountSales().RunningAt(NowSeconds());
    if (!sale)
        return;
    SocketStruct151 message;
    message.set_field1(sale->id);
    message.set_field2(sale->title);
    message.set_field3(sale->start);
    message.set_field4(sale->end);
    // The tables hold seconds and the message carries milliseconds.
    message.set_field5(sale->startSeconds * 1000);
    message.set_field6(sale->endSeconds * 1000);
    for (const DiscountGoods& goods : sale->goods)
    {
        int32_t key = sale->ClaimKey(goods);
        StructMallActivityItem* entry = message.add_field7();
        entry->set_field1(goods.item);
        entry->set_field2(PurchasesLeft(goods.daily, m_Store.Claims(to.roleId, kDiscountDailyClaim, key, Today())));
        entry->set_field3(goods.rate);
        entry->set_field4(goods.hours);
        entry->set_field5(PurchasesLeft(goods.total, m_Store.Claims(to.roleId, kDiscountTotalClaim, key, 0)));
    }
    m_Replies.Send(to, 12220, message);
}

WorldDiscountSale::WorldDiscountSale(WorldContext& context) : WorldFamily(context)
{
    Offer<DiscountSaleGoods>(*this);
    // A discount purchase names the item in its one field.
    Answer(12220, "SocketStruct091", Needs::kRole, &WorldDiscountSale::OnDiscountBuy);
}

void WorldDiscountSale::OnDiscountBuy(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    int64_t now = NowSeconds();
    const DiscountSale* sale = m_Tables.DiscountSales().RunningAt(now);
    const DiscountGoods* goods = sale ? sale->Goods(id) : nullptr;
    // This covers both no sale and no such item, so the sale can be dereferenced from here on.
    if (!goods)
        return Refuse(r.session, kCodeNotAvailable, "no discount sale running offers the item " + std::to_string(id));
    std::string which = "the discounted item " + std::to_string(id);
    if (!sale->Offered(*goods, now))
        return Refuse(r.session, kCodeNotAvailable, which + " is no longer offered");
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int32_t key = sale->ClaimKey(*goods);
    if (PurchasesLeft(goods->daily, m_Store.Claims(role.id, kDiscountDailyClaim, key, Today())) == 0)
        return Refuse(r.session, kCodeDailyLimit, which + " was bought " + std::to_string(goods->daily) + " times today");
    if (PurchasesLeft(goods->total, m_Store.Claims(role.id, kDiscountTotalClaim, key, 0)) == 0)
        return Refuse(r.session, kCodeSoldOut, which + " was bought " + std::to_string(goods->total) + " times");
    const ItemRule* item = m_Tables.Item(id);
    Transaction transaction(m_Db);
    // The copy must be taken before the payment, because SendRewarded is given the role as it was
    // and as it became.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<ShopGoods>().PayForItem(r, role, id, DiscountSale::Price(item->buyPrice, *goods), item->paidInDiamonds, which, changes))
        return;
    // A claim is added just for a limit that exists, so goods without limits leave no claims. A
    // failure in any of these writes returns before the commit.
    bool stored = m_Store.SaveRole(role) && (goods->daily == kNoLimit || m_Store.AddClaim(role.id, kDiscountDailyClaim, key, Today())) &&
                  (goods->total == kNoLimit || m_Store.AddClaim(role.id, kDiscountTotalClaim, key, 0));
    if (!stored || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the discount purchase cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 12221, NumberMessage(id));
}

} // namespace gameserver
