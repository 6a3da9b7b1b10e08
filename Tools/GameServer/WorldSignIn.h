#pragma once
// Sign-in, the server list, roles and the enter-game snapshot.

#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class SocketStruct204;
}

namespace gameserver
{

class WorldSignIn : public WorldFamily, public SignIns
{
public:
    WorldSignIn(WorldContext& context, World& world);

    void GrantSignIn(Session& session, const AccountRecord& account, Transaction& transaction) override;
    bool MayHoldSignIn(Session& session, int64_t account) override;
    void SendGateway(Session& to) override;
    void FillRole(const RoleRecord& role, socket_struct::SocketStruct093& out) override;
    void FillItem(const ItemRecord& item, socket_struct::SocketStruct185& out) override;
    void FillServers(int64_t account, google::protobuf::RepeatedPtrField<socket_struct::StructServerGroup>& out) override;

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

    void SendMail(Session& to);
};

} // namespace gameserver
