#pragma once
// Sign-in, the server list, roles and the enter-game snapshot.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Tools/GameServer/SignInLimits.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class SocketStruct204;
}

namespace gameserver
{

class PasswordWorkers;
struct PasswordDone;

class WorldSignIn : public WorldFamily, public SignIns
{
public:
    explicit WorldSignIn(WorldContext& context);
    ~WorldSignIn() override;

    void GrantSignIn(Session& session, const AccountRecord& account, Transaction& transaction) override;
    bool MayHoldSignIn(Session& session, int64_t account) override;
    void SendGateway(Session& to) override;
    void FillRole(const RoleRecord& role, socket_struct::SocketStruct093& out) override;
    void FillItem(const ItemRecord& item, socket_struct::SocketStruct185& out) override;
    void FillServers(int64_t account, google::protobuf::RepeatedPtrField<socket_struct::StructServerGroup>& out) override;
    void SetWake(std::function<void()> wake) override;
    void FinishSignIns() override;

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

    // A form sign-in after its key derivation (WorldPasswordSignIn.cpp).
    struct PendingSignIn
    {
        int session = 0;
        std::string name;
        std::string address;
        AccountRecord account;  // the stored account; a new one's name only
        bool create = false;
    };
    // The form sign-in, its key derivation on the password workers.
    void StartPasswordSignIn(Session& session, PendingSignIn pending, const std::string& password);
    void FinishSignIn(Session& session, PendingSignIn& pending, const PasswordDone& done);

    SignInLimits m_SignInLimits;
    std::map<uint64_t, PendingSignIn> m_PendingSignIns;  // by the derivation's ticket
    uint64_t m_NextTicket = 1;
    std::unique_ptr<PasswordWorkers> m_Passwords;  // last: its threads end first
};

} // namespace gameserver
