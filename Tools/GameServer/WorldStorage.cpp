// The storage: a bag of its own that no reward fills and no cost takes from. A move puts an item in,
// takes it out or moves it within the storage or a bag; an item already at the target changes place
// with it. A role starts with 16 storage slots and buys more, one at a time, up to 20, for diamonds:
// (slots bought + 1) x 2, at most 20; the player count 4 tells the client the slots bought.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kStorageStartSlots = 16;
constexpr int32_t kStorageMostSlots = 20;
constexpr int32_t kBoughtSlotsCount = 4;
constexpr int32_t kPricedPurchases = 10;
constexpr int32_t kSlotUnitPrice = 2;
constexpr int32_t kSlotTopPrice = 20;

int32_t SlotPrice(int32_t bought) { return bought < kPricedPurchases ? (bought + 1) * kSlotUnitPrice : kSlotTopPrice; }

} // namespace

void World::RouteStorage()
{
    Answer(10312, "SocketStruct108", Needs::kRole, &World::OnMoveItem);
    Answer(10313, "SocketStruct091", Needs::kRole, &World::OnBuyStorageSlot);
}

int32_t World::StorageSize(int64_t role) { return kStorageStartSlots + m_Store.BoughtStorageSlots(role); }

void World::SendBoughtStorageSlots(Session& to, int32_t bought)
{
    SocketStruct107 count;
    count.set_field1(kBoughtSlotsCount);
    count.set_field2(bought);
    Send(to, 10232, count);
}

// After the snapshot, which carries the storage's size: the slots bought, when there are any.
void World::SendStorageSlots(Session& to, int64_t role)
{
    int32_t bought = m_Store.BoughtStorageSlots(role);
    if (bought > 0)
        SendBoughtStorageSlots(to, bought);
}

// An item stands in its own bag or in the storage, on a slot the bag has.
bool World::MayStand(int64_t role, const ItemRecord& item, int32_t position)
{
    const ItemRule* rule = m_Tables.Item(item.item);
    int32_t bag = BagOf(position);
    int32_t size = bag == kStorageBag ? StorageSize(role) : BagSize(bag);
    return rule && position >= 0 && (bag == kStorageBag || bag == HomeBagOf(rule->type)) && SlotOf(position) < size;
}

void World::OnBuyStorageSlot(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    int32_t bought = m_Store.BoughtStorageSlots(role.id);
    if (kStorageStartSlots + bought >= kStorageMostSlots)
        return Refuse(r.session, kCodeStorageComplete, "the storage has all its slots");
    int32_t price = SlotPrice(bought);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, "a storage slot costs " + std::to_string(price) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= price;
    if (!m_Store.SetBoughtStorageSlots(role.id, bought + 1) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the storage slot cannot be stored");
    SocketStruct092 size;
    size.set_field1(kStorageStartSlots + bought + 1);
    Send(r.session, 10221, size);
    SendBoughtStorageSlots(r.session, bought + 1);
    SendRoleValues(r.session, before, role);
}

// The cells' lock flags (fields 3 and 4) and the window's mode (field 5) are the client's own: this
// server keeps no locked slots.
void World::OnMoveItem(Request& r)
{
    const auto& body = static_cast<const SocketStruct108&>(*r.body);
    int32_t from = body.field1();
    int32_t to = body.field2();
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    const ItemRecord* moving = nullptr;
    const ItemRecord* standing = nullptr;
    std::vector<ItemRecord> items = m_Store.Items(role);
    for (const ItemRecord& item : items)
    {
        if (item.position == from)
            moving = &item;
        else if (item.position == to)
            standing = &item;
    }
    if (moving == nullptr)
        return Refuse(r.session, kCodeItemNotOwned, "no item of the role at " + std::to_string(from));
    if (from == to)
        return;
    // Worn equipment leaves through taking it off, never straight into the storage.
    if (!MayStand(role, *moving, from) || !MayStand(role, *moving, to) || (standing && !MayStand(role, *standing, from)))
        return Refuse(r.session, kCodeSlotRefused, "the item " + std::to_string(moving->item) + " cannot move from " + std::to_string(from) +
                                                       " to " + std::to_string(to));
    std::vector<ItemRecord> moved{*moving};
    moved.back().position = to;
    if (standing)
    {
        moved.push_back(*standing);
        moved.back().position = from;
    }
    for (const ItemRecord& item : moved)
        if (!m_Store.SaveItem(role, item))
            return Refuse(r.session, kCodeNotAvailable, "the storage cannot be stored");
    if (!transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the storage cannot be stored");
    SendMoves(r.session, moved);
}

} // namespace gameserver
