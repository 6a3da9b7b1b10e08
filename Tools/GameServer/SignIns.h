#pragma once
// The sign-in as the other families reach it: an account signed in and its connections capped,
// the gateway and servers told, and a role and an item as others see them.

#include <cstdint>
#include <functional>

#include <google/protobuf/repeated_field.h>

#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct093;
class SocketStruct185;
class StructServerGroup;
}

namespace gameserver
{

class Session;
class Transaction;

class SignIns
{
public:
    // Sign-in and roles.
    // The account is signed in: its token stored (committing the transaction) and the replies sent.
    virtual void GrantSignIn(Session& session, const AccountRecord& account, Transaction& transaction) = 0;
    // Whether the connection may sign in to the account: the account's live connections and all the
    // signed-in ones stay within their caps. Refuses it (logged) when not.
    virtual bool MayHoldSignIn(Session& session, int64_t account) = 0;
    virtual void SendGateway(Session& to) = 0;
    // The role as others see it: its name, level and class, and what it wears.
    virtual void FillRole(const RoleRecord& role, socket_struct::SocketStruct093& out) = 0;
    virtual void FillItem(const ItemRecord& item, socket_struct::SocketStruct185& out) = 0;
    virtual void FillServers(int64_t account, google::protobuf::RepeatedPtrField<socket_struct::StructServerGroup>& out) = 0;
    // The password sign-ins' key derivations run on threads of their own: the wake callback (called
    // on such a thread) tells the serving thread to call FinishSignIns.
    virtual void SetWake(std::function<void()> wake) = 0;
    // Answers the password sign-ins whose key derivation has finished; on the serving thread.
    virtual void FinishSignIns() = 0;

protected:
    ~SignIns() = default;
};

} // namespace gameserver
