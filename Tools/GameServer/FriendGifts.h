#pragma once
// The friends' gifts as the other families reach them: a friend entry's gift states, and the day's
// marks cleared when the day changes.

#include <cstdint>

namespace socket_struct
{
class StructFriend;
}

namespace gameserver
{

class FriendGifts
{
public:
    // At a change of the day, the online roles' friend gift marks of the day before are cleared.
    virtual void ClearLapsedFriendGifts(int64_t now) = 0;
    // The gift states of a friend list entry: field 11 (1 a gift waits, 2 taken today) and field 12
    // (1 the role sent one today).
    virtual void FillFriendGifts(int64_t roleId, int64_t friendId, socket_struct::StructFriend& entry) = 0;

protected:
    ~FriendGifts() = default;
};

} // namespace gameserver
