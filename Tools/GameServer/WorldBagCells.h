#pragma once
// Bag cells bought for diamonds, one at a time, up to the bag's last: the storage (16 slots to
// start with, up to 20, at (bought + 1) x 2 diamonds, at most 20) and the gem bag (20 cells, up to
// 32, at (bought + 1) x 2 diamonds, the price the client's cell offer shows). The answer tells the
// bag's new size; a player count tells the client the cells bought, also after the snapshot.

#include "Tools/GameServer/RoleBagCells.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldBagCells : public WorldFamily, public RoleBagCells
{
public:
    explicit WorldBagCells(WorldContext& context);

    int32_t BagCells(int64_t role, int32_t bag) override;
    void SendBagCells(Session& to, int64_t role) override;
    void SendBoughtCells(Session& to, int32_t countKind, int32_t bought) override;

private:
    // A cell more of the storage or the gem bag, for diamonds.
    void OnBuyStorageSlot(Request& r);
    void OnBuyGemCell(Request& r);
    void BuyCell(Request& r, int32_t bag);
};

} // namespace gameserver
