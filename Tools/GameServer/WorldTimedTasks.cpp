#include "Tools/GameServer/WorldTimedTasks.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kTimedTaskDoneClaim = 160;
constexpr int32_t kTimedTaskDoneCount = 34;
constexpr int64_t kTimedTasksADay = 5;
constexpr int64_t kValueToldEvery = 5;

struct ClaimOption
{
    int64_t tenths;  // the result's share, in tenths
    int64_t diamonds;
};

constexpr ClaimOption kClaimOptions[] = {{10, 0}, {13, 10}, {20, 20}};

} // namespace

void WorldTimedTasks::SendTimedTaskValue(Session& to, int32_t id, int64_t value)
{
    SocketStruct084 message;
    message.set_field1(value);
    m_Replies.Send(to, id, message);
}

WorldTimedTasks::WorldTimedTasks(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleTimedTask>(*this);
    Answer(23100, "SocketStruct091", Needs::kRole, &WorldTimedTasks::OnTimedTaskClaim);
}

int64_t WorldTimedTasks::TimedTasksDoneToday(int64_t roleId) { return m_Store.Claims(roleId, kTimedTaskDoneClaim, 0, Today()); }

void WorldTimedTasks::AddTimedTaskCount(int64_t roleId, SocketStruct130& counts)
{
    SocketStruct103* done = counts.add_field3();
    done->set_field1(kTimedTaskDoneCount);
    done->set_field2(static_cast<int32_t>(TimedTasksDoneToday(roleId)));
}

int64_t WorldTimedTasks::TimedTaskValue(const Session& session, int64_t started, int64_t now) const
{
    return std::clamp<int64_t>(now - started, 0, m_Settings.timedTaskSeconds) * session.roleLevel;
}

void WorldTimedTasks::SendTimedTask(Session& to)
{
    if (m_Settings.timedTaskSeconds == 0)
        return;
    int64_t started = 0;
    if (!m_Store.LoadTimedTaskStart(to.roleId, started))
        return LogWarningString("game server: the timed task of role " + std::to_string(to.roleId) + " cannot be read");
    int64_t now = NowSeconds();
    if (started == 0 && TimedTasksDoneToday(to.roleId) < kTimedTasksADay)
    {
        if (!m_Store.SaveTimedTaskStart(to.roleId, now))
            return LogWarningString("game server: the timed task of role " + std::to_string(to.roleId) + " cannot be started");
        started = now;
    }
    TellTimedTask(to, started, now);
}

void WorldTimedTasks::TellTimedTask(Session& to, int64_t started, int64_t now)
{
    to.timedTaskValueAt = 0;
    to.timedTaskFinishTold = false;
    if (started == 0)
        return;
    int64_t remaining = started + m_Settings.timedTaskSeconds - now;
    if (remaining <= 0)
    {
        SendTimedTaskValue(to, 11504, TimedTaskValue(to, started, now));
        to.timedTaskFinishTold = true;
        return;
    }
    SendTimedTaskValue(to, 11503, remaining);
    TellRunningTimedTask(to, started, now, remaining);
}

// The running value, and when it is told next.
void WorldTimedTasks::TellRunningTimedTask(Session& to, int64_t started, int64_t now, int64_t remaining)
{
    SendTimedTaskValue(to, 11505, TimedTaskValue(to, started, now));
    to.timedTaskValueAt = now + std::min(kValueToldEvery, remaining);
}

void WorldTimedTasks::TellTimedTaskProgress(int64_t now)
{
    for (Session* session : m_Sessions.Where(
        [now](const Session& s) { return s.Playing() && s.timedTaskValueAt != 0 && s.timedTaskValueAt <= now; }))
    {
        int64_t started = 0;
        if (!m_Store.LoadTimedTaskStart(session->roleId, started) || started == 0)
        {
            session->timedTaskValueAt = 0;
            continue;
        }
        int64_t remaining = started + m_Settings.timedTaskSeconds - now;
        if (remaining > 0)
            TellRunningTimedTask(*session, started, now, remaining);
        else
            TellTimedTask(*session, started, now);
    }
}

void WorldTimedTasks::OnTimedTaskClaim(Request& r)
{
    int32_t choice = static_cast<const SocketStruct091&>(*r.body).field1();
    if (choice < 1 || choice > 3)
        return Refuse(r.session, kCodeNotAvailable, "no timed task claim option " + std::to_string(choice));
    if (m_Settings.timedTaskSeconds == 0)
        return Refuse(r.session, kCodeNotAvailable, "the timed tasks are off");
    const ClaimOption& option = kClaimOptions[choice - 1];
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::string who = "the role " + std::to_string(role.id);
    int64_t now = NowSeconds();
    Transaction transaction(m_Db);
    int64_t started = 0;
    if (!m_Store.LoadTimedTaskStart(role.id, started))
        return Refuse(r.session, kCodeNotAvailable, "the timed task of " + who + " cannot be read");
    if (started == 0 || started + m_Settings.timedTaskSeconds > now)
        return Refuse(r.session, kCodeNotAvailable, who + " has no finished timed task");
    if (role.diamonds < option.diamonds)
        return Refuse(r.session, kCodeShortDiamonds, "the timed task claim option " + std::to_string(choice) + " costs " +
                                                         std::to_string(option.diamonds) + " diamonds");
    int64_t gold = Use<RoleTimedTask>().TimedTaskValue(r.session, started, now) * option.tenths / 10;
    RoleRecord before = role;
    role.gold += gold;
    role.diamonds -= option.diamonds;
    bool another = Use<RoleTimedTask>().TimedTasksDoneToday(role.id) + 1 < kTimedTasksADay;
    int64_t next = another ? now : 0;
    if (!m_Store.SaveRole(role) || !m_Store.AddClaim(role.id, kTimedTaskDoneClaim, 0, Today()) ||
        !m_Store.SaveTimedTaskStart(role.id, next) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the timed task claim of " + who + " cannot be stored");
    // The day's count goes first: the client tells the tasks left when it hears of the claim.
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Use<RoleEnergy>().SendDayCounts(r.session);
    Use<RoleTimedTask>().SendTimedTaskValue(r.session, 20411, gold);
    Use<RoleTimedTask>().TellTimedTask(r.session, next, now);
}

} // namespace gameserver
