#pragma once
// The resource purchases of the day as the other families reach them: their counts filled and told.

#include <cstdint>

namespace socket_struct
{
class S2CStructStatusValues;
}

namespace gameserver
{

class Session;

class ResourcePurchases
{
public:
    virtual void FillPurchaseCounts(int64_t role, socket_struct::S2CStructStatusValues& out) = 0;
    virtual void SendPurchaseCounts(Session& to) = 0;

protected:
    ~ResourcePurchases() = default;
};

} // namespace gameserver
