#pragma once
// Sign-in, the server list, roles and the enter-game snapshot.

#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class SocketStruct204;
}

namespace gameserver
{

class WorldSignIn : public WorldFamily
{
public:
    WorldSignIn(WorldContext& context, World& world);

private:
    void OnGateway(Request& r);
    void OnAccountSignIn(Request& r);

    // The token routes (WorldChannelSignIn.cpp): no name or password; the channel's token and user
    // id, or the account service's token.
    void OnChannelSignIn(Request& r);
    void OnServiceSignIn(Request& r);

    // The route's account of that name signed in, made on its first sign-in.
    void SignInRouteAccount(Request& r, const std::string& name);
    void OnGameSignIn(Request& r);
    void OnCreateRole(Request& r);
    void OnDeleteRole(Request& r);
    void OnEnterGame(Request& r);
    void OnClockSync(Request& r);
    void OnHeartbeat(Request& r);
    void OnRandomName(Request& r);
    void OnServerList(Request& r);
    void OnDeveloperCommand(Request& r);
    void BuildSnapshot(const RoleRecord& role, socket_struct::SocketStruct204& out);

    void SendEntryRecords(Session& to);
};

} // namespace gameserver
