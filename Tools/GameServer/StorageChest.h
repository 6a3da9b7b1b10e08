#pragma once
// The storage's reward chest as the other families reach it.

#include <cstdint>

namespace socket_struct
{
class SocketStruct216;
}

namespace gameserver
{

class StorageChest
{
public:
    virtual void FillStorageChest(int64_t roleId, socket_struct::SocketStruct216& out) = 0;

protected:
    ~StorageChest() = default;
};

} // namespace gameserver
