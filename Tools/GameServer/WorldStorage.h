#pragma once
// The storage: a bag of its own that no reward fills and no cost takes from. A move puts an item in,
// takes it out or moves it within the storage or a bag; an item already at the target changes place
// with it. Its slots are bought as the bags' cells are.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStorage : public WorldFamily
{
public:
    explicit WorldStorage(WorldContext& context);

private:
    // The storage: items moved between the bags and the storage, or within either.
    void OnMoveItem(Request& r);
    bool MayStand(int64_t role, const ItemRecord& item, int32_t position);
};

} // namespace gameserver
