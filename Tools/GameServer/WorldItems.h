/*
 * Declares one family that answers the item requests and also provides the bag and attribute
 * services other families call through RoleBag and RoleAttributes. The bag methods that write to
 * the store open no transaction of their own: the caller opens one, passes a list that gathers the
 * changes, commits, and only then sends them.
 */
#pragma once
// Items: use (wearing equipment, drinking a potion, training with the training's cost item), taking
// equipment off, selling and sorting; what the role wears changed, its attributes follow.

#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldItems : public WorldFamily, public RoleAttributes, public RoleBag
{
public:
    explicit WorldItems(WorldContext& context);

    void FillAttributes(const RoleRecord& role, socket_struct::SocketStruct088& out) override;
    bool FillStoredAttributes(int64_t roleId, socket_struct::SocketStruct088& out) override;
    void SendAttributes(Session& to, const RoleRecord& role) override;

    bool GiveItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes) override;
    bool TakeItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes) override;
    int32_t FreeMainSlot(int64_t role) override;
    bool InHomeBag(const ItemRecord& item) override;
    int64_t HeldCount(int64_t roleId, int32_t item) override;
    bool ApplyRewards(RoleRecord& role, const std::vector<Reward>& rewards, std::vector<ItemChange>& changes) override;
    void SendItemChanges(Session& to, const std::vector<ItemChange>& changes) override;
    void SendRoleValues(Session& to, const RoleRecord& before, const RoleRecord& after) override;
    void SendMoves(Session& to, const std::vector<ItemRecord>& moved) override;
    void SendWornAttributes(Request& r) override;

private:
    void OnUseItem(Request& r);
    void OnUnequip(Request& r);
    void OnSellItem(Request& r);
    void OnSortBag(Request& r);

    // Gives a packed position, not a bare slot number, or -1 when the bag is full; the result must
    // be tested before it is stored in an item.
    int32_t FreeSlot(int64_t role, int32_t bag);
};

} // namespace gameserver
