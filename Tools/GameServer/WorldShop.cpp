// The mall: goods are the items with a buying price, paid in gold.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

void World::RouteShop()
{
    // The mall's purchase request travels under 11501.
    Answer(11501, "SocketStruct091", Needs::kRole, &World::OnMallBuy);
}

void World::OnMallBuy(Request& r)
{
    int32_t goods = static_cast<const SocketStruct091&>(*r.body).field1();
    const ItemRule* rule = m_Tables.Item(goods);
    if (!rule || rule->buyPrice <= 0)
    {
        Refuse(r.session, kCodeNotAvailable, "no goods " + std::to_string(goods) + " in the mall");
        return;
    }
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    if (role.gold < rule->buyPrice)
    {
        Refuse(r.session, kCodeShortBalance, "the goods " + std::to_string(goods) + " cost " + std::to_string(rule->buyPrice) +
                                                 ", the role has " + std::to_string(role.gold));
        return;
    }
    Transaction transaction(m_Db);
    RoleRecord before = role;
    role.gold -= rule->buyPrice;
    std::vector<ItemChange> changes;
    if (!GiveItems(role.id, goods, 1, changes))
    {
        Refuse(r.session, kCodeBagFull, "the goods do not fit in the main bag");
        return;
    }
    if (!m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the purchase cannot be stored");
    SendItemChanges(r.session, changes);
    SendRoleValues(r.session, before, role);
    SocketStruct082 result;
    result.add_field1(goods);
    Send(r.session, 11502, result);
}

} // namespace gameserver
