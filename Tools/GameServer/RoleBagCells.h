#pragma once
// The cells of a role's bags as the other families reach them: how many a bag has, bought ones
// included, and the client told.

#include <cstdint>

namespace gameserver
{

class Session;

class RoleBagCells
{
public:
    // The cells the role's bag has, bought ones included.
    virtual int32_t BagCells(int64_t role, int32_t bag) = 0;
    virtual void SendBagCells(Session& to, int64_t role) = 0;
    virtual void SendBoughtCells(Session& to, int32_t countKind, int32_t bought) = 0;

protected:
    ~RoleBagCells() = default;
};

} // namespace gameserver
