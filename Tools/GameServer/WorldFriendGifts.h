#pragma once
// Energy gifts between friends: a role sends each friend one gift a day (11013, answered by 11017
// with the friend marked as sent); the friend, when online, gets its list again with the gift
// waiting, and takes it once (11012, answered by 11016 with the taken state and its new energy).
// Both days are the server's; a gift not taken by the day's end lapses, and at the day's change each
// role online hears its friends' marks of the day before cleared (11018: energy may go to the friend
// again; 11016 with no gift: the one that waited lapsed).

#include "Tools/GameServer/FriendGifts.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldFriendGifts : public WorldFamily, public FriendGifts
{
public:
    explicit WorldFriendGifts(WorldContext& context);

    void ClearLapsedFriendGifts(int64_t now) override;
    void FillFriendGifts(int64_t roleId, int64_t friendId, socket_struct::StructFriend& entry) override;

private:
    // Energy gifts between friends, one a day each way.
    void OnFriendGiftSend(Request& r);
    void OnFriendGiftTake(Request& r);

    // The request's friend and both claim keys; refuses (and false) when the role is no friend.
    bool GiftFriend(Request& r, const std::string& purpose, int64_t& other, int32_t& otherKey, int32_t& roleKey);
};

} // namespace gameserver
