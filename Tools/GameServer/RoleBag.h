#pragma once
// A role's bags as the other families reach them: items given and taken by their home bag,
// rewards applied, and the client told what changed.

#include <cstdint>
#include <vector>
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

struct Request;
class Session;

// An item created, changed or removed by a rule, told to the client after the commit.
struct ItemChange
{
    ItemRecord item;
    bool created = false;
    bool removed = false;
};

class RoleBag
{
public:
    // Puts count items of the id into their home bag (gems into the gem bag, all else into the main
    // bag), stacking first; false when they do not fit.
    virtual bool GiveItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes) = 0;
    // Takes count items of the id from their home bag; false when the bag holds fewer.
    virtual bool TakeItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes) = 0;
    virtual int32_t FreeMainSlot(int64_t role) = 0;
    // Whether the item lies in the home bag of its type.
    virtual bool InHomeBag(const ItemRecord& item) = 0;
    // How many of an item the role holds in its home bags.
    virtual int64_t HeldCount(int64_t roleId, int32_t item) = 0;
    virtual bool ApplyRewards(RoleRecord& role, const std::vector<Reward>& rewards, std::vector<ItemChange>& changes) = 0;
    virtual void SendItemChanges(Session& to, const std::vector<ItemChange>& changes) = 0;
    virtual void SendRoleValues(Session& to, const RoleRecord& before, const RoleRecord& after) = 0;
    virtual void SendMoves(Session& to, const std::vector<ItemRecord>& moved) = 0;
    // The requesting role's attributes after a change of what it wears.
    virtual void SendWornAttributes(Request& r) = 0;

protected:
    ~RoleBag() = default;
};

} // namespace gameserver
