#pragma once
// Many players: chat by channel, the town's presence (arrivals, walks, departures in a shared
// scene) and friends with their online state.

#include "Tools/GameServer/TownPresence.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class SocketStruct245;
}

namespace gameserver
{

class WorldSocial : public WorldFamily, public TownPresence
{
public:
    WorldSocial(WorldContext& context, std::map<int32_t, WarField>& warFields);

    void Leave(Session& session) override;
    void Disconnect(Session& session) override;
    void SendFriendList(Session& to) override;
    void TellFriends(int64_t roleId, Session* arriving) override;

private:
    void OnChat(Request& r, int32_t channel);
    void OnPrivateChat(Request& r);
    void OnEnterScene(Request& r);
    void OnRelayedMove(Request& r);
    void RelaySceneWalk(Session& me, const socket_struct::SocketStruct245& move);
    void RelayFieldWalk(Session& me, const socket_struct::SocketStruct245& move);
    void OnFriendAsk(Request& r);
    void OnFriendAnswer(Request& r);
    void OnFriendRemove(Request& r);
    void OnFriendList(Request& r);

    std::map<int32_t, WarField>& m_WarFields;  // land -> its field
};

} // namespace gameserver
