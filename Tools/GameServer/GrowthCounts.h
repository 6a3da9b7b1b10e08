#pragma once
// The growth board as the other families reach it: its day counts among the role's day counts.

#include <cstdint>

namespace socket_struct
{
class SocketStruct130;
}

namespace gameserver
{

class GrowthCounts
{
public:
    // The growth board's stock purchases and top-page boosts of the day (the day counts 19 and 20).
    virtual void AddGrowthCounts(int64_t roleId, socket_struct::SocketStruct130& counts) = 0;

protected:
    ~GrowthCounts() = default;
};

} // namespace gameserver
