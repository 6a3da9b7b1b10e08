#pragma once
// The town's presence as the other families reach it: a role leaving its scene or its connection,
// and its friends told.

#include <cstdint>

namespace gameserver
{

class Session;

class TownPresence
{
public:
    // The role leaves its shared scene: the others there hear it.
    virtual void Leave(Session& session) = 0;
    // The connection is gone (no longer among the sessions): the town and the role's friends hear it.
    virtual void Disconnect(Session& session) = 0;
    // Friends.
    virtual void SendFriendList(Session& to) = 0;
    // The role's online friends get their list again (the role came or went); the friend
    // requests waiting for it and its claimed friend rewards are told to the arriving session.
    virtual void TellFriends(int64_t roleId, Session* arriving) = 0;

protected:
    ~TownPresence() = default;
};

} // namespace gameserver
