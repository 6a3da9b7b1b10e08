#pragma once
// A role's union as the other families reach it: the union and its members read, filled and told,
// and a role that goes for good taken from it.

#include <cstdint>
#include <vector>

#include <google/protobuf/message.h>

#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct084;
class SocketStruct120;
class StructTradeUnionMember;
}

namespace gameserver
{

struct Request;
class Session;
// A role that goes for good leaves its union: a leader's office passes to the first of the
// other members (by position, then contribution); a union left empty is dissolved. In the
// caller's transaction; TellSuccession tells the members online after it.
struct UnionSuccession
{
    int64_t unionId = 0;
    int64_t heir = 0;
};

class RoleUnion
{
public:
    virtual void SendUnionInfo(Session& to, bool evenWithout) = 0;
    // The requesting role's union and its member record; refused (false) when it has none.
    virtual bool LoadOwnUnion(Request& r, UnionRecord& record, UnionMemberRecord& self) = 0;
    virtual void FillUnion(const UnionRecord& record, bool withMembers, socket_struct::SocketStruct120& out) = 0;
    virtual void FillUnionMember(const UnionMemberRecord& member, socket_struct::StructTradeUnionMember& out) = 0;
    virtual std::vector<Session*> OnlineMembers(int64_t unionId) = 0;
    virtual void TellUnion(int64_t unionId, int32_t id, const google::protobuf::Message& body) = 0;
    virtual bool LeaveUnionForGood(int64_t roleId, UnionSuccession& succession) = 0;
    virtual void TellSuccession(int64_t roleId, const UnionSuccession& succession) = 0;
    // A message of one 64-bit value.
    static socket_struct::SocketStruct084 LongMessage(int64_t value);

protected:
    ~RoleUnion() = default;
};

} // namespace gameserver
