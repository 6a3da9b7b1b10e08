#pragma once
// The storage's reward chest: rewards wait there for the role, one item each, until it takes one
// (10304 with its place in the chest) or all of them (10304 with -1) into its bags. The answer is
// 10304 with the chest as it then stands (its items in field 1) and a result code: 1 when taken,
// which has the client ask for the chest again (10311, answered by 10301 with the chest), else the
// text the client shows. Rewards that do not all fit stay in the chest, all of them.

#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/StorageChest.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStorageRewards : public WorldFamily, public StorageChest
{
public:
    explicit WorldStorageRewards(WorldContext& context);

    void FillStorageChest(int64_t roleId, socket_struct::SocketStruct216& out) override;

private:
    void OnTakeStorageReward(Request& r);

    // Moves the storage chest's rewards into the role's bags and out of the chest
    //: 1, the bag-full code when they do not all fit (nothing moved), -1
    // when the world cannot be stored.
    int32_t TakeStorageRewards(int64_t roleId, const std::vector<StorageRewardRecord>& taken, std::vector<ItemChange>& changes);
};

} // namespace gameserver
