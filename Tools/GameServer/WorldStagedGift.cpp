#include "Tools/GameServer/WorldStagedGift.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kGiftClaim = 9;
constexpr int32_t kNoGiftStage = -1;
constexpr int32_t kGiftWaiting = 0;
constexpr int32_t kGiftClaimable = 1;
constexpr int32_t kGiftClaimed = 2;

} // namespace

WorldStagedGift::WorldStagedGift(WorldContext& context) : WorldFamily(context)
{
    Offer<StagedGift>(*this);
    Answer(12211, "SocketStruct091", Needs::kRole, &WorldStagedGift::OnStagedGiftClaim);
}

const StagedGiftRule* WorldStagedGift::CurrentGiftStage(int64_t roleId)
{
    for (const auto& entry : m_Tables.StagedGifts())
        if (m_Store.Claims(roleId, kGiftClaim, entry.first, 0) == 0)
            return &entry.second;
    return nullptr;
}

void WorldStagedGift::SendGiftStage(Session& to, const RoleRecord& role)
{
    const StagedGiftRule* stage = CurrentGiftStage(role.id);
    m_Replies.Send(to, 12212, NumberMessage(stage ? stage->id : kNoGiftStage));
    if (!stage)
        return;
    SocketStruct092 state;
    state.set_field1(role.level >= stage->level ? kGiftClaimable : kGiftWaiting);
    m_Replies.Send(to, 12214, state);
}

void WorldStagedGift::OnStagedGiftClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    const StagedGiftRule* stage = Use<StagedGift>().CurrentGiftStage(role.id);
    if (!stage || stage->id != id)
        return Refuse(r.session, kCodeNotAvailable, "the gift stage " + std::to_string(id) + " is not the role's stage");
    if (role.level < stage->level)
        return Refuse(r.session, kCodeLevelTooLow, "the gift stage " + std::to_string(id) + " needs level " + std::to_string(stage->level));
    if (!Use<RoleRewards>().GrantClaim(r, role, m_Tables.StagedGiftRewards(*stage, role.roleClass), kGiftClaim, id, 0, transaction))
        return;
    SocketStruct153 claimed;
    claimed.set_field1(id);
    claimed.set_field2(kGiftClaimed);
    Send(r.session, 12211, claimed);
    Send(r.session, 12214, NumberMessage(kGiftClaimed));
    Use<StagedGift>().SendGiftStage(r.session, role);
}

} // namespace gameserver
