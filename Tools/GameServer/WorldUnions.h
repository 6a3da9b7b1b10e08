#pragma once
// Unions: founded by a role of the level with the gold (the name under the role name rules, one
// of its kind per server), listed, applied to and answered by the positions the settings allow;
// members leave, are expelled or appointed to the seats their union's level has; donations of gold
// or diamonds raise the member's contribution and the union's funds and experience; the leader
// dissolves it. The members online hear each change.

#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldUnions : public WorldFamily, public RoleUnion
{
public:
    explicit WorldUnions(WorldContext& context);

    void SendUnionInfo(Session& to, bool evenWithout) override;
    bool LoadOwnUnion(Request& r, UnionRecord& record, UnionMemberRecord& self) override;
    void FillUnion(const UnionRecord& record, bool withMembers, socket_struct::SocketStruct120& out) override;
    void FillUnionMember(const UnionMemberRecord& member, socket_struct::StructTradeUnionMember& out) override;
    std::vector<Session*> OnlineMembers(int64_t unionId) override;
    void TellUnion(int64_t unionId, int32_t id, const google::protobuf::Message& body) override;
    bool LeaveUnionForGood(int64_t roleId, UnionSuccession& succession) override;
    void TellSuccession(int64_t roleId, const UnionSuccession& succession) override;

private:
    void OnUnionCreate(Request& r);
    void OnUnionList(Request& r);
    void OnUnionInfo(Request& r);
    void OnUnionApply(Request& r);
    void OnUnionApplicants(Request& r);
    void OnUnionLeave(Request& r);
    void OnUnionDissolve(Request& r);
    void OnUnionAction(Request& r);
    void OnUnionDonate(Request& r);
    void OnUnionExchangeList(Request& r);
    void OnUnionExchangeBuy(Request& r);
    void SetUnionText(Request& r, UnionRecord& record, const std::string& text, bool notice);

    // Expels the target or appoints it to the position (a decimal text).
    void ChangeMember(Request& r, const UnionRecord& record, const UnionMemberRecord& self, int64_t target, bool expel,
                      const std::string& position);

    // Accepts or refuses the target's application, or every application for target 0.
    void AnswerApplications(Request& r, const UnionRecord& record, int64_t target, bool accept);
    void SendApplicants(Session& to, int64_t unionId);
};

} // namespace gameserver
