#pragma once
// A role's refine as the other families reach it: the slots a level opens, the material held and
// told, and an item's refine slots filled.

#include <cstdint>

namespace socket_struct
{
class SocketStruct094;
}

namespace gameserver
{

class Session;

class RoleRefine
{
public:
    static int32_t OpenRefineSlots(int32_t level);
    virtual int32_t RefineMaterialHeld(int64_t role) = 0;
    // The role's refine material (10901) and open refine slots (10902).
    virtual void SendRefineStock(Session& to) = 0;
    virtual void SendOpenRefineSlots(Session& to, int32_t level) = 0;
    // The item's refine slots as its entry's contained items: the slot, the stone and the lines
    // (a waiting reroll's values in place of the kept ones).
    virtual void FillRefineSlots(int64_t item, socket_struct::SocketStruct094& entry) = 0;

protected:
    ~RoleRefine() = default;
};

} // namespace gameserver
