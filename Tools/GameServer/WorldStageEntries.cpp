/*
 * Works out how often a role may still enter a stage today and sells more entries for diamonds.
 * Nothing is kept as a running balance: entries made and purchases are claims counted by role,
 * stage and day, and StageEntriesOf derives the rest from them. A purchase therefore adds a claim,
 * and the record sent afterwards is computed afresh.
 */
#include "Tools/GameServer/WorldStageEntries.h"

#include <algorithm>

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The n-th purchase of a stage's entries on a day (from 0) costs 50 diamonds more than the one before.
int64_t EntriesPrice(int64_t bought) { return bought * 50 + 50; }

} // namespace

WorldStageEntries::WorldStageEntries(WorldContext& context, BattleStore& battles)
    : WorldFamily(context), m_Battles(battles)
{
    Offer<CopyStageEntries>(*this);
    Answer(10620, "SocketStruct091", Needs::kRole, &WorldStageEntries::OnBuyEntries);
}

// Each purchase grants the full daily allowance once more. With copyEntries 3, one purchase and 4
// entries used, 3 * (1 + 1) - 4 leaves 2; a negative result becomes 0.
StageEntries WorldStageEntries::StageEntriesOf(int64_t roleId, const CopyRule& copy)
{
    int64_t day = Today();
    StageEntries entries;
    entries.bought = m_Store.Claims(roleId, kStagePurchaseClaim, copy.id, day);
    int64_t allowed = int64_t(m_Tables.Battles().Limits(kPrivilege).copyEntries) * (1 + entries.bought);
    entries.left = std::max<int64_t>(0, allowed - m_Store.Claims(roleId, kCopyEntryClaim, copy.id, day));
    return entries;
}

void WorldStageEntries::AddStageRecord(int64_t roleId, const CopyRule& copy, SocketStruct255& out)
{
    StageEntries entries = StageEntriesOf(roleId, copy);
    StructItemCount* record = out.add_field1();
    record->set_field1(copy.id);
    record->set_field2(static_cast<int32_t>(entries.left));
    record->set_field3(static_cast<int32_t>(entries.bought));
}

void WorldStageEntries::FillStageRecords(int64_t roleId, SocketStruct255& out)
{
    for (const auto& entry : m_Tables.Battles().Copies())
        AddStageRecord(roleId, entry.second, out);
}

// The checks run from the stage's existence over its being open and the day's purchase limit to
// the price, and the first that fails decides the refusal code.
void WorldStageEntries::OnBuyEntries(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const CopyRule* copy = m_Tables.Battles().Copy(id);
    if (!copy)
        return Refuse(r.session, kCodeNotAvailable, "no stage " + std::to_string(id) + " to buy entries of");
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::string stage = "the stage " + std::to_string(id);
    if (!Use<CopyBattles>().CopyOpen(m_Battles.CopyStars(role.id), *copy))
        return Refuse(r.session, kCodeStageLocked, stage + " is not open for the role " + std::to_string(role.id));
    StageEntries entries = Use<CopyStageEntries>().StageEntriesOf(role.id, *copy);
    if (entries.bought >= m_Tables.Battles().Limits(kPrivilege).stagePurchases)
        return Refuse(r.session, kCodeStagePurchaseLimit, "the entries of " + stage + " were bought " + std::to_string(entries.bought) + " times today");
    // Priced by the purchases made before this one: the first costs 50, the third (bought = 2)
    // costs 150.
    int64_t price = EntriesPrice(entries.bought);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, "the entries of " + stage + " cost " + std::to_string(price) + " diamonds");
    // Keeps the values from before the payment, which SendRoleValues takes beside the new ones.
    RoleRecord before = role;
    role.diamonds -= price;
    Transaction transaction(m_Db);
    // Payment and claim share one transaction, so diamonds are not taken without the entries being
    // granted.
    if (!m_Store.SaveRole(role) || !m_Store.AddClaim(role.id, kStagePurchaseClaim, id, Today()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the purchase of the entries of " + stage + " cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    SocketStruct255 record;
    // Counts the claims again after the commit; the entries read above predate the purchase.
    Use<CopyStageEntries>().AddStageRecord(role.id, *copy, record);
    Send(r.session, 10612, record);
}

} // namespace gameserver
