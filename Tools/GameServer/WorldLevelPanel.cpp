#include "Tools/GameServer/WorldLevelPanel.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kLevelPanelClaim = 10;
constexpr int32_t kLevelPanelOpenedClaim = 150;
constexpr int64_t kLevelPanelOpenPrice = 200;
// The player count and the unlock state that tell the rewards open: the count is 0 while they are
// closed, 1 when they were opened just now, 2 when they were opened before the role entered.
constexpr int32_t kLevelPanelOpenedKey = 22;
constexpr int32_t kLevelPanelClosed = 0;
constexpr int32_t kLevelPanelOpenedNow = 1;
constexpr int32_t kLevelPanelOpenedBefore = 2;

} // namespace

WorldLevelPanel::WorldLevelPanel(WorldContext& context) : WorldFamily(context)
{
    Offer<LevelPanel>(*this);
    Answer(12801, nullptr, Needs::kRole, &WorldLevelPanel::OnOpenLevelPanel);
    Answer(12802, "SocketStruct091", Needs::kRole, &WorldLevelPanel::OnLevelPanelReward);
}

bool WorldLevelPanel::LevelPanelOpen(int64_t roleId) { return m_Store.Claims(roleId, kLevelPanelOpenedClaim, 0, 0) > 0; }

void WorldLevelPanel::SendLevelPanelState(Session& to, int32_t state)
{
    SocketStruct107 count;
    count.set_field1(kLevelPanelOpenedKey);
    count.set_field2(state);
    m_Replies.Send(to, 10232, count);
    if (state != kLevelPanelClosed)
        m_Replies.Send(to, 12810, SocketStruct092());
}

void WorldLevelPanel::OnOpenLevelPanel(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    if (Use<LevelPanel>().LevelPanelOpen(role.id))
        return Refuse(r.session, kCodeNotAvailable, "the level panel rewards of role " + std::to_string(role.id) + " are open already");
    if (role.diamonds < kLevelPanelOpenPrice)
        return Refuse(r.session, kCodeShortDiamonds, "opening the level panel rewards costs " + std::to_string(kLevelPanelOpenPrice) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= kLevelPanelOpenPrice;
    if (!m_Store.SaveRole(role) || !m_Store.AddClaim(role.id, kLevelPanelOpenedClaim, 0, 0) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the opened level panel rewards cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Use<LevelPanel>().SendLevelPanelState(r.session, kLevelPanelOpenedNow);
}

void WorldLevelPanel::OnLevelPanelReward(Request& r)
{
    int32_t level = static_cast<const SocketStruct091&>(*r.body).field1();
    const LevelPanelRule* rule = m_Tables.LevelPanelReward(level);
    if (!rule)
        return Refuse(r.session, kCodeNotAvailable, "no level panel reward " + std::to_string(level));
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    if (role.level < level)
        return Refuse(r.session, kCodeLevelTooLow, "the level panel reward " + std::to_string(level) + " is not due yet");
    Transaction transaction(m_Db);
    if (!Use<LevelPanel>().LevelPanelOpen(role.id))
        return Refuse(r.session, kCodeNotAvailable, "the level panel rewards of role " + std::to_string(role.id) + " are not open");
    if (m_Store.Claims(role.id, kLevelPanelClaim, level, 0) > 0)
        return Refuse(r.session, kCodeNotAvailable, "the level panel reward " + std::to_string(level) + " was claimed already");
    if (!Use<RoleRewards>().GrantClaim(r, role, {rule->reward}, kLevelPanelClaim, level, 0, transaction))
        return;
    Send(r.session, 11005, NumberMessage(level));
    S2CStructGotFundReward unlocked;
    unlocked.set_field1(level);
    TownEvents::FillReward(rule->reward, *unlocked.add_field2());
    Send(r.session, 12811, unlocked);
}

void WorldLevelPanel::SendLevelPanelClaims(Session& to)
{
    for (const auto& entry : m_Tables.LevelPanelRewards())
        if (m_Store.Claims(to.roleId, kLevelPanelClaim, entry.first, 0) > 0)
        {
            m_Replies.Send(to, 11005, NumberMessage(entry.first));
        }
    SendLevelPanelState(to, LevelPanelOpen(to.roleId) ? kLevelPanelOpenedBefore : kLevelPanelClosed);
}

void WorldLevelPanel::FillLevelPanelUnlocks(const RoleRecord& role, SocketStruct204& out)
{
    SocketStruct112* opened = out.mutable_field18()->add_field1();
    opened->set_field1(kLevelPanelOpenedKey);
    opened->set_field2(LevelPanelOpen(role.id) ? 1 : 0);
    SocketStruct082* claimed = out.mutable_field24();
    for (const auto& entry : m_Tables.LevelPanelRewards())
        if (m_Store.Claims(role.id, kLevelPanelClaim, entry.first, 0) > 0)
            claimed->add_field1(entry.first);
}

} // namespace gameserver
