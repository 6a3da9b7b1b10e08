#pragma once
// The friend rewards as the other families reach them: the rows a role claimed before, told to a
// session that enters.

#include "Tools/GameServer/Reward.h"

namespace gameserver
{

class Session;

class FriendRewards
{
public:
    // The rows the role claimed before, told as claim answers (11011) to a session that enters.
    virtual void SendClaimedFriendRewards(Session& to) = 0;

protected:
    ~FriendRewards() = default;
};

} // namespace gameserver
