#pragma once
// The friend list's rewards: a row of the friend reward table gives its gold once to a role with at
// least the friends the row requires (11011 with the row, answered by 11011 with the row claimed).
// A role entering the game hears its rows claimed before the same way, so they stay claimed.

#include "Tools/GameServer/FriendRewards.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldFriendRewards : public WorldFamily, public FriendRewards
{
public:
    explicit WorldFriendRewards(WorldContext& context);

    void SendClaimedFriendRewards(Session& to) override;

private:
    // The friend list's rewards, each claimed once.
    void OnFriendRewardClaim(Request& r);
};

} // namespace gameserver
