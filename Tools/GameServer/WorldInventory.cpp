// The rules several families share: items into and out of the main bag, rewards, quest
// conditions, and the messages that tell the client what changed.
#include "Tools/GameServer/WorldItems.h"

#include <algorithm>
#include <set>

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/RoleBagCells.h"
#include "Tools/GameServer/RoleRefine.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/StagedGift.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

// Returns the position of the lowest unused cell of the bag, or -1 when it is full. The bag's size
// is asked for each role, and the items are read anew on each call.
int32_t WorldItems::FreeSlot(int64_t role, int32_t bag)
{
    std::set<int32_t> used;
    for (const ItemRecord& item : m_Store.Items(role))
        if (BagOf(item.position) == bag)
            used.insert(SlotOf(item.position));
    for (int32_t slot = 0; slot < Use<RoleBagCells>().BagCells(role, bag); ++slot)
        if (!used.count(slot))
            return BagPosition(bag, slot);
    return -1;
}

int32_t WorldItems::FreeMainSlot(int64_t role) { return FreeSlot(role, kMainBag); }

// False for an item without a rule and for one lying outside the bag its type belongs to.
// Stacking, taking, counting and selling all go by this.
bool WorldItems::InHomeBag(const ItemRecord& item)
{
    const ItemRule* rule = m_Tables.Item(item.item);
    return rule && BagOf(item.position) == HomeBagOf(rule->type);
}

// Tops up existing stacks first, then opens new ones. With a stack limit of 99, giving 120 to a
// role holding one stack of 95 adds 4 to it and creates stacks of 99 and 17. Each step is written
// at once, so after false the caller must not commit, nor send the changes gathered so far.
bool WorldItems::GiveItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes)
{
    const ItemRule* rule = m_Tables.Item(itemId);
    if (!rule || count <= 0)
        return false;
    for (const ItemRecord& held : m_Store.Items(role))
    {
        if (count == 0)
            break;
        if (held.item != itemId || !InHomeBag(held) || held.count >= rule->stackLimit)
            continue;
        ItemRecord item = held;
        int32_t added = std::min(count, rule->stackLimit - item.count);
        item.count += added;
        count -= added;
        if (!m_Store.SaveItem(role, item))
            return false;
        changes.push_back(ItemChange{item, false, false});
    }
    while (count > 0)
    {
        ItemRecord item;
        item.item = itemId;
        item.count = std::min(count, rule->stackLimit);
        // Looked up again for each stack, since the one just added occupies a cell.
        item.position = FreeSlot(role, HomeBagOf(rule->type));
        if (item.position < 0 || !m_Store.AddItem(role, item))
            return false;
        count -= item.count;
        changes.push_back(ItemChange{item, true, false});
    }
    return true;
}

// Empties stacks in the order the store lists them: taking 30 from stacks of 20 and 15 deletes the
// first and leaves 5 in the second. When the role holds too few, the result is false but the
// stacks are already reduced in the store, so the caller must not commit.
bool WorldItems::TakeItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes)
{
    for (const ItemRecord& held : m_Store.Items(role))
    {
        if (count == 0)
            break;
        if (held.item != itemId || !InHomeBag(held))
            continue;
        ItemRecord item = held;
        int32_t taken = std::min(count, item.count);
        item.count -= taken;
        count -= taken;
        bool removed = item.count == 0;
        if (!(removed ? m_Store.DeleteItem(role, item.id) : m_Store.SaveItem(role, item)))
            return false;
        changes.push_back(ItemChange{item, false, removed});
    }
    return count == 0;
}

// Items go to the store at once, while experience and currencies change only the given record. The
// caller has to save the role in the same transaction, and drop everything on false.
bool WorldItems::ApplyRewards(RoleRecord& role, const std::vector<Reward>& rewards, std::vector<ItemChange>& changes)
{
    for (const Reward& reward : rewards)
    {
        switch (reward.kind)
        {
        case RewardKind::kExperience:
            role.experience += reward.amount;
            // One reward can raise several levels. If two levels need 100 and 150, a role with 80
            // that gains 200 goes from 280 to 180 to 30, two levels higher. A need of zero or less
            // ends the climb, and the experience stays.
            for (int64_t need = m_Tables.ExperienceToNext(role.level); need > 0 && role.experience >= need;
                 need = m_Tables.ExperienceToNext(role.level))
            {
                role.experience -= need;
                ++role.level;
            }
            break;
        case RewardKind::kGold: role.gold += reward.amount; break;
        case RewardKind::kDiamonds: role.diamonds += reward.amount; break;
        case RewardKind::kHonour: role.honour += reward.amount; break;
        case RewardKind::kItem:
            if (!GiveItems(role.id, reward.itemId, static_cast<int32_t>(reward.amount), changes))
                return false;
            break;
        }
    }
    return true;
}

// A created item is sent as its whole record, a removed one by its id alone, any other by id and
// new count.
void WorldItems::SendItemChanges(Session& to, const std::vector<ItemChange>& changes)
{
    for (const ItemChange& change : changes)
    {
        if (change.created)
        {
            SocketStruct185 record;
            Use<SignIns>().FillItem(change.item, record);
            m_Replies.Send(to, 10215, record);
        }
        else if (change.removed)
        {
            SocketStruct186 loss;
            loss.set_field1(change.item.id);
            m_Replies.Send(to, 10218, loss);
        }
        else
        {
            SocketStruct187 count;
            count.set_field1(change.item.id);
            count.set_field2(change.item.count);
            m_Replies.Send(to, 10217, count);
        }
    }
    // What the role holds counts for the achievements of holding items.
    if (!changes.empty())
        Use<RoleRewards>().SendAchievementChanges(to);
}

void WorldItems::SendRoleValues(Session& to, const RoleRecord& before, const RoleRecord& after)
{
    auto value = [&](int32_t id, int64_t old, int64_t now) {
        if (old == now)
            return;
        SocketStruct084 message;
        message.set_field1(now);
        m_Replies.Send(to, id, message);
    };
    value(10206, before.gold, after.gold);
    value(10207, before.experience, after.experience);
    // This is the progress within the level, so it can fall when a level is gained; the total
    // below does not restart.
    value(10208, before.level, after.level);
    value(10209, before.honour, after.honour);
    value(10210, before.diamonds, after.diamonds);
    // The level reward book's points: the experience gained in all.
    value(10238, m_Tables.TotalExperience(before.level, before.experience), m_Tables.TotalExperience(after.level, after.experience));
    // A new level makes the role stronger: its attribute record anew.
    if (before.level != after.level)
    {
        Use<RoleAttributes>().SendAttributes(to, after);
        Use<StagedGift>().SendGiftStage(to, after);
        Use<TownEvents>().SendEventStates(to, after);
        // Compares the number of open slots at both levels, so the message goes out only when a
        // level opened one.
        if (RoleRefine::OpenRefineSlots(before.level) != RoleRefine::OpenRefineSlots(after.level))
            Use<RoleRefine>().SendOpenRefineSlots(to, after.level);
        Use<RoleRewards>().SendAchievementChanges(to);
    }
    // Keeps the session's copy of the level current, even when no value message was sent.
    to.roleLevel = after.level;
}

// Adds up the stacks in the item's home bag, so a piece that is being worn elsewhere does not
// count.
int64_t WorldItems::HeldCount(int64_t roleId, int32_t item)
{
    int64_t held = 0;
    for (const ItemRecord& record : m_Store.Items(roleId))
        if (record.item == item && InHomeBag(record))
            held += record.count;
    return held;
}

} // namespace gameserver
