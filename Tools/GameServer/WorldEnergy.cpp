/*
 * Keeps a role's energy without a running timer: what is stored is an amount and the time it was
 * counted from, and EnergyAt works out the present value when asked. Paying, buying and telling
 * all start from that value. Sessions remember the amount last told and when to look again, so the
 * periodic TellEnergyRefills sends a message just when the number has changed.
 */
#include "Tools/GameServer/WorldEnergy.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/GrowthCounts.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleTimedTask.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The cap of a role without a title (the server keeps none).
constexpr int64_t kEnergyCap = 200;
// The day's counts as the client keys them: 4 the energy refills bought.
constexpr int32_t kEnergyPurchaseCount = 4;
// The day's purchases are counted under this claim with key 0. The same count sets the limit, the
// next price and the number shown to the client.
constexpr int32_t kEnergyPurchaseClaim = 106;

// The diamonds of the day's n-th refill (from 1).
int64_t EnergyRefillPrice(int64_t n)
{
    // The 5th refill costs 20, the 6th 40, the 21st 80 and the 46th 200. The first twenty together
    // cost 5 x 20 + 15 x 40 = 700 diamonds.
    if (n <= 5)
        return 20;
    if (n <= 20)
        return 40;
    if (n <= 45)
        return 80;
    return 200;
}

} // namespace

WorldEnergy::WorldEnergy(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleEnergy>(*this);
    Answer(10205, nullptr, Needs::kRole, &WorldEnergy::OnBuyEnergy);
}

// Brings the stored energy up to the given time in the caller's record and writes nothing back. A
// caller that changes the amount must save the record together with its new start time.
bool WorldEnergy::EnergyAt(int64_t roleId, int64_t now, EnergyRecord& energy)
{
    bool stored = false;
    if (!m_Store.LoadEnergy(roleId, energy, stored))
        return false;
    // A role with nothing stored starts at the cap. An amount already above the cap is kept as it
    // is but does not grow, and its start time moves to now so that no refill builds up while it
    // is full.
    if (!stored || energy.amount >= kEnergyCap)
    {
        energy.amount = std::max(energy.amount, stored ? energy.amount : kEnergyCap);
        energy.since = now;
        return true;
    }
    // The lower bound of 1 prevents a division by zero, and the one on the elapsed time keeps a
    // clock set back from taking energy away.
    int64_t interval = std::max<int64_t>(1, m_Settings.energySeconds);
    int64_t points = std::max<int64_t>(0, now - energy.since) / interval;
    energy.amount += points;
    // Moving on by whole intervals keeps the remainder. With 300 s a point, 150 energy since 1000
    // read at 1950 gives 3 points: 153 since 1900, with 50 s already counted towards the next.
    energy.since += points * interval;
    if (energy.amount >= kEnergyCap)
    {
        energy.amount = kEnergyCap;
        energy.since = now;
    }
    return true;
}

// Checks and refuses but takes nothing. PayStageEnergy reads the energy afresh and reports a
// shortage by false alone, without a reply.
bool WorldEnergy::MayPayStageEnergy(Session& session, int64_t cost)
{
    EnergyRecord energy;
    if (!EnergyAt(session.roleId, NowSeconds(), energy))
    {
        m_Replies.Refuse(session, kCodeNotAvailable, "the energy of the role " + std::to_string(session.roleId) + " cannot be read");
        return false;
    }
    if (energy.amount < cost)
    {
        m_Replies.Refuse(session, kCodeShortEnergy, "the role " + std::to_string(session.roleId) + " holds " + std::to_string(energy.amount) +
                                              " energy, the stage takes " + std::to_string(cost));
        return false;
    }
    return true;
}

bool WorldEnergy::PayStageEnergy(int64_t roleId, int64_t cost)
{
    int64_t now = NowSeconds();
    EnergyRecord energy;
    if (!EnergyAt(roleId, now, energy) || energy.amount < cost)
        return false;
    // Below the cap the refill counts from the last whole point; from the cap it starts now.
    energy.amount -= cost;
    return m_Store.SaveEnergy(roleId, energy);
}

void WorldEnergy::SendEnergy(Session& to)
{
    int64_t now = NowSeconds();
    EnergyRecord energy;
    if (!EnergyAt(to.roleId, now, energy))
        return LogWarningString("game server: the energy of the role " + std::to_string(to.roleId) + " cannot be read");
    to.energyTold = energy.amount;
    // Below the cap the next look falls when the next point is due: counted from 1900 at 300 s a
    // point, that is 2200. At the cap nothing is due, so it is one interval from now.
    to.energyCheckAt = energy.amount >= kEnergyCap ? now + m_Settings.energySeconds : energy.since + m_Settings.energySeconds;
    SocketStruct084 value;
    value.set_field1(energy.amount);
    m_Replies.Send(to, 10205, value);
    SendReminders(to, energy, kEnergyCap, now);
}

void WorldEnergy::SendDayCounts(Session& to)
{
    SocketStruct130 counts;
    SocketStruct103* bought = counts.add_field3();
    bought->set_field1(kEnergyPurchaseCount);
    bought->set_field2(static_cast<int32_t>(m_Store.Claims(to.roleId, kEnergyPurchaseClaim, 0, Today())));
    Use<RoleActivity>().AddDailyRewardCounts(to.roleId, counts);
    Use<RoleTimedTask>().AddTimedTaskCount(to.roleId, counts);
    Use<GrowthCounts>().AddGrowthCounts(to.roleId, counts);
    m_Replies.Send(to, 10231, counts);
}

void WorldEnergy::TellEnergyRefills(int64_t now)
{
    for (Session* session : m_Sessions.Where([now](const Session& s) { return s.Playing() && s.energyCheckAt <= now; }))
    {
        EnergyRecord energy;
        // A failed read leaves the check time in the past, so the session is tried again on the
        // next call.
        if (!EnergyAt(session->roleId, now, energy))
            continue;
        if (energy.amount != session->energyTold)
            SendEnergy(*session);
        else
            session->energyCheckAt = now + m_Settings.energySeconds;
    }
}

void WorldEnergy::OnBuyEnergy(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::string who = "the role " + std::to_string(role.id);
    int64_t now = NowSeconds();
    EnergyRecord energy;
    if (!Use<RoleEnergy>().EnergyAt(role.id, now, energy))
        return Refuse(r.session, kCodeNotAvailable, "the energy of " + who + " cannot be read");
    if (energy.amount >= kEnergyCap)
        return Refuse(r.session, kCodeNotAvailable, who + " holds full energy");
    int64_t bought = m_Store.Claims(role.id, kEnergyPurchaseClaim, 0, Today());
    if (bought >= m_Tables.Battles().Limits(kPrivilege).energyPurchases)
        return Refuse(r.session, kCodeNoEntriesLeft, who + " bought every energy refill of the day");
    // The price is that of the refill about to be bought: after 5 today, the 6th costs 40.
    int64_t price = EnergyRefillPrice(bought + 1);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, "an energy refill costs " + std::to_string(price) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= price;
    // The refill sets the amount to the cap instead of adding to it, so a role at 190 gains 10 for
    // the full price.
    energy.amount = kEnergyCap;
    energy.since = now;
    Transaction transaction(m_Db);
    if (!m_Store.SaveRole(role) || !m_Store.SaveEnergy(role.id, energy) ||
        !m_Store.AddClaim(role.id, kEnergyPurchaseClaim, 0, Today()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the energy refill cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    // Both messages read the store again, so they have to follow the commit to show the new energy
    // and count.
    Use<RoleEnergy>().SendEnergy(r.session);
    Use<RoleEnergy>().SendDayCounts(r.session);
}

} // namespace gameserver
