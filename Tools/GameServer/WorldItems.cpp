/*
 * Moves a role's items between bags, uses them up, sells them and sorts them on request. Handlers
 * look the item up by its id for the requesting role, check its bag and its rule, write the
 * changes inside a transaction and tell the client only after the commit. Counting, placing and
 * notifying go through the RoleBag interface, which this class itself provides to the other
 * families. An item's position packs bag and slot into one number, so wearing, taking off and
 * sorting are all just changes of position.
 */
#include "Tools/GameServer/WorldItems.h"

#include <algorithm>

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleTraining.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/Workbench.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Potions are used up one at a time; their effect belongs to the battle.
constexpr int32_t kConsumableType = 101;

} // namespace

// Announces each item's id with its new position; the positions must already be stored.
void WorldItems::SendMoves(Session& to, const std::vector<ItemRecord>& moved)
{
    for (const ItemRecord& m : moved)
    {
        SocketStruct015 move;
        move.set_field1(m.id);
        move.set_field2(m.position);
        m_Replies.Send(to, 10216, move);
    }
}

WorldItems::WorldItems(WorldContext& context) : WorldFamily(context)
{
    // Registers the object under both interfaces, which is how the calls through Use reach it,
    // including those made by the handlers here.
    Offer<RoleAttributes>(*this);
    Offer<RoleBag>(*this);
    Answer(10208, "SocketStruct014", Needs::kRole, &WorldItems::OnUseItem);
    Answer(10209, "SocketStruct015", Needs::kRole, &WorldItems::OnUnequip);
    Answer(10210, "SocketStruct091", Needs::kRole, &WorldItems::OnSortBag);
    Answer(10214, "SocketStruct041", Needs::kRole, &WorldItems::OnSellItem);
}

// Tries the meanings in a fixed order: upgrade or evolve, training, wearing, drinking. The first
// two hand the request on before the transaction below is opened.
void WorldItems::OnUseItem(Request& r)
{
    const auto& body = static_cast<const SocketStruct014&>(*r.body);
    int64_t uid = body.field1();
    int64_t role = r.session.roleId;
    ItemRecord item;
    // A plain use names no second item (-1); the item named twice is upgraded, another second item
    // is the equipment that evolves.
    if (body.field2() > 0)
    {
        // An upgrade needs the same id twice, an item the role owns and a recipe for it. If one of
        // these is missing, the request goes on to OnEvolve.
        const EvolveRecipe* upgrade = body.field2() == uid && m_Store.FindItem(role, uid, item) ? m_Tables.ItemUpgrade(item.item) : nullptr;
        return upgrade ? Use<Workbench>().OnItemUpgrade(r, item, *upgrade) : Use<Workbench>().OnEvolve(r);
    }
    if (!m_Store.FindItem(role, uid, item))
    {
        Refuse(r.session, kCodeItemNotOwned, "the item " + std::to_string(uid) + " is not the role's");
        return;
    }
    // The training's cost item trains the role (in a transaction of its own).
    if (BagOf(item.position) == kMainBag && Use<RoleTraining>().IsTrainingCost(role, item.item))
        return Use<RoleTraining>().Train(r);
    Transaction transaction(m_Db);
    const ItemRule* rule = m_Tables.Item(item.item);
    // A piece already worn skips this branch and is refused further down, since it is not in the
    // main bag.
    if (rule && rule->equipSlot >= 0 && BagOf(item.position) != kEquippedBag)
    {
        int32_t target = BagPosition(kEquippedBag, rule->equipSlot);
        std::vector<ItemRecord> moved;
        for (const ItemRecord& worn : m_Store.Items(role))
            if (worn.position == target)
            {
                // What was worn there takes the new item's place in the bag.
                ItemRecord swapped = worn;
                // The two pieces trade places, so wearing works with a full bag: a sword from cell
                // 7 goes to its equip slot and the old one lands in cell 7.
                swapped.position = item.position;
                moved.push_back(swapped);
            }
        // Has to follow the loop, which still needs the item's old position for the piece being
        // taken off.
        item.position = target;
        moved.push_back(item);
        for (const ItemRecord& m : moved)
            if (!m_Store.SaveItem(role, m))
                return Refuse(r.session, kCodeNotAvailable, "the equipment cannot be stored");
        if (!transaction.Commit())
            return Refuse(r.session, kCodeNotAvailable, "the equipment cannot be stored");
        Use<RoleBag>().SendMoves(r.session, moved);
        Use<RoleBag>().SendWornAttributes(r);
        return;
    }
    if (!rule || rule->type != kConsumableType || BagOf(item.position) != kMainBag)
    {
        Refuse(r.session, kCodeNotUsable, "the item " + std::to_string(item.item) + " cannot be used");
        return;
    }
    std::vector<ItemChange> changes;
    // Takes one by item number, so it may come from another stack of the same potion than the one
    // named. The commit is reached only if the taking succeeded.
    if (!Use<RoleBag>().TakeItems(role, item.item, 1, changes) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the item cannot be used up");
    Use<RoleBag>().SendItemChanges(r.session, changes);
}

void WorldItems::OnUnequip(Request& r)
{
    int64_t uid = static_cast<const SocketStruct015&>(*r.body).field1();
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    ItemRecord item;
    if (!m_Store.FindItem(role, uid, item) || BagOf(item.position) != kEquippedBag)
    {
        Refuse(r.session, kCodeItemNotOwned, "the item " + std::to_string(uid) + " is not worn by the role");
        return;
    }
    // The piece needs a free cell in the main bag; -1 means there is none, and it stays worn.
    item.position = Use<RoleBag>().FreeMainSlot(role);
    if (item.position < 0)
    {
        Refuse(r.session, kCodeBagFull, "the main bag is full");
        return;
    }
    if (!m_Store.SaveItem(role, item) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the item cannot be stored");
    Use<RoleBag>().SendMoves(r.session, {item});
    Use<RoleBag>().SendWornAttributes(r);
}

// Loads the role anew after the commit, so the attributes are built from its stored state.
void WorldItems::SendWornAttributes(Request& r)
{
    RoleRecord role;
    if (LoadPlayingRole(r, role))
        Use<RoleAttributes>().SendAttributes(r.session, role);
}

void WorldItems::OnSellItem(Request& r)
{
    const auto& body = static_cast<const SocketStruct041&>(*r.body);
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    ItemRecord item;
    if (!m_Store.FindItem(role.id, body.field1(), item) || !Use<RoleBag>().InHomeBag(item))
    {
        Refuse(r.session, kCodeItemNotOwned, "the item " + std::to_string(body.field1()) + " is not in the role's bag");
        return;
    }
    const ItemRule* rule = m_Tables.Item(item.item);
    int32_t count = body.field2();
    // A price of zero or less marks an item that cannot be sold, and the count must lie between 1
    // and what the stack holds.
    if (!rule || rule->sellPrice <= 0 || count <= 0 || count > item.count)
    {
        Refuse(r.session, kCodeNotUsable, "the item " + std::to_string(item.item) + " cannot be sold " + std::to_string(count) + " times");
        return;
    }
    RoleRecord before = role;
    // Widened before multiplying: a price of 50000 for 99999 pieces is 4999950000, more than 32
    // bits hold.
    role.gold += static_cast<int64_t>(rule->sellPrice) * count;
    item.count -= count;
    std::vector<ItemChange> changes{ItemChange{item, false, item.count == 0}};
    // Selling 5 of 5 deletes the record, selling 3 of 5 saves it with 2. The gold is saved in the
    // same transaction, so neither is stored without the other.
    bool stored = item.count == 0 ? m_Store.DeleteItem(role.id, item.id) : m_Store.SaveItem(role.id, item);
    if (!stored || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the sale cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
}

void WorldItems::OnSortBag(Request& r)
{
    int32_t bag = static_cast<const SocketStruct091&>(*r.body).field1();
    int64_t role = r.session.roleId;
    // The client also asks this of its other bags when they change; only the main bag is sorted here.
    if (bag != kMainBag)
        return;
    Transaction transaction(m_Db);
    std::vector<ItemRecord> items;
    for (const ItemRecord& item : m_Store.Items(role))
        if (BagOf(item.position) == kMainBag)
            items.push_back(item);
    // Orders by item number; equal items keep the order the store gave them. Stacks are not
    // merged, only packed from cell 0: items 7, 5, 7 in cells 0, 3, 4, read in that order, become
    // 5, 7, 7 in cells 0, 1, 2.
    std::stable_sort(items.begin(), items.end(), [](const ItemRecord& a, const ItemRecord& b) { return a.item < b.item; });
    std::vector<ItemRecord> moved;
    for (size_t slot = 0; slot < items.size(); ++slot)
    {
        int32_t position = BagPosition(kMainBag, static_cast<int32_t>(slot));
        if (items[slot].position == position)
            continue;
        // Records are rewritten one by one, so two can share a cell for a while; the transaction
        // has to span the whole loop.
        items[slot].position = position;
        if (!m_Store.SaveItem(role, items[slot]))
            return Refuse(r.session, kCodeNotAvailable, "the bag cannot be stored");
        moved.push_back(items[slot]);
    }
    std::vector<int32_t> counted;
    // Sorting counts as an activity even when nothing moved, and if the count cannot be stored the
    // new order is not committed either.
    if (!Use<RoleActivity>().CountActivity(role, ActivityEvent::kBagSorted, counted) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the bag cannot be stored");
    Use<RoleBag>().SendMoves(r.session, moved);
    Use<RoleActivity>().SendActivityTasks(r.session, counted);
}

} // namespace gameserver
