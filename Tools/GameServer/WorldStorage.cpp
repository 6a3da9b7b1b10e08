#include "Tools/GameServer/WorldStorage.h"

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleBagCells.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

WorldStorage::WorldStorage(WorldContext& context) : WorldFamily(context)
{
    Answer(10312, "SocketStruct108", Needs::kRole, &WorldStorage::OnMoveItem);
}

// An item stands in its own bag or in the storage, on a slot the bag has.
bool WorldStorage::MayStand(int64_t role, const ItemRecord& item, int32_t position)
{
    const ItemRule* rule = m_Tables.Item(item.item);
    int32_t bag = BagOf(position);
    return rule && position >= 0 && (bag == kStorageBag || bag == HomeBagOf(rule->type)) && SlotOf(position) < Use<RoleBagCells>().BagCells(role, bag);
}

// The cells' lock flags (fields 3 and 4) and the window's mode (field 5) are the client's own: this
// server keeps no locked slots.
void WorldStorage::OnMoveItem(Request& r)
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
    Use<RoleBag>().SendMoves(r.session, moved);
}

} // namespace gameserver
