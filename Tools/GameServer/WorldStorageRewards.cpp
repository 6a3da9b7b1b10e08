#include "Tools/GameServer/WorldStorageRewards.h"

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

constexpr int32_t kTaken = 1;
constexpr int32_t kTakeAll = -1;
constexpr int32_t kNotStored = -1;

} // namespace

WorldStorageRewards::WorldStorageRewards(WorldContext& context) : WorldFamily(context)
{
    Offer<StorageChest>(*this);
    Answer(10304, "SocketStruct091", Needs::kRole, &WorldStorageRewards::OnTakeStorageReward);
    Answer(10311, nullptr, Needs::kRole, [this](Request& r) {
        SocketStruct216 chest;
        FillStorageChest(r.session.roleId, chest);
        Send(r.session, 10301, chest);
    });
}

void WorldStorageRewards::FillStorageChest(int64_t roleId, SocketStruct216& out)
{
    for (const StorageRewardRecord& reward : m_Store.StorageRewards(roleId))
        out.add_field1(reward.item);
}

void WorldStorageRewards::OnTakeStorageReward(Request& r)
{
    int32_t place = static_cast<const SocketStruct091&>(*r.body).field1();
    int64_t role = r.session.roleId;
    std::vector<StorageRewardRecord> chest = m_Store.StorageRewards(role);
    std::vector<StorageRewardRecord> taken;
    if (place == kTakeAll)
        taken = chest;
    else if (place >= 0 && static_cast<size_t>(place) < chest.size())
        taken.push_back(chest[static_cast<size_t>(place)]);
    std::vector<ItemChange> changes;
    int32_t code = kCodeNoStorageReward;
    if (taken.empty())
        m_Replies.NoteRefused(r.session, code, "no storage reward at " + std::to_string(place));
    else if ((code = TakeStorageRewards(role, taken, changes)) == kNotStored)
        return Refuse(r.session, kCodeNotAvailable, "the storage chest cannot be stored");
    else if (code != kTaken)
        m_Replies.NoteRefused(r.session, code, "the storage rewards do not fit in the bags");
    SocketStruct062 answer;
    Use<StorageChest>().FillStorageChest(role, *answer.mutable_field1());
    answer.set_field2(code);
    Use<RoleBag>().SendItemChanges(r.session, changes);
    Send(r.session, 10304, answer);
}

int32_t WorldStorageRewards::TakeStorageRewards(int64_t roleId, const std::vector<StorageRewardRecord>& taken, std::vector<ItemChange>& changes)
{
    Transaction transaction(m_Db);
    for (const StorageRewardRecord& reward : taken)
    {
        if (!Use<RoleBag>().GiveItems(roleId, reward.item, 1, changes))
        {
            changes.clear();
            return kCodeBagFull;
        }
        if (!m_Store.DropStorageReward(reward.id))
            return kNotStored;
    }
    if (!transaction.Commit())
        return kNotStored;
    return kTaken;
}

} // namespace gameserver
