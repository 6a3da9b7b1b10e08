/*
 * Keeps a role's daily rewards and its activity tasks and milestones of the day. An event raises
 * the progress of its tasks in CountActivity, a claim marks a finished task, and ActivityPoints
 * adds up the claimed tasks to decide which milestones are open. Task progress and milestone
 * claims are stored under the day's number, so a new day starts from nothing without a reset,
 * while the daily reward keeps a running total and the last day claimed. The claim handlers write
 * in one transaction and send the outcome only after it commits.
 */
#include "Tools/GameServer/WorldActivity.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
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

// The kind under which milestone claims are stored. Claims and AddClaim must be given the same
// one, and a changed value would no longer find the claims already stored.
constexpr int32_t kMilestoneClaim = 5;
// The day counts of the daily rewards that the client keeps: the round's day and today's claim.
constexpr int32_t kDailyRewardDayCounter = 12;
constexpr int32_t kDailyRewardClaimedCount = 13;

} // namespace

// The contract named here decides the type of r.body, and the handlers cast to SocketStruct091
// without a check, so a contract and its handler's cast must change together. The list request
// carries no contract, and its handler reads only the session.
WorldActivity::WorldActivity(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleActivity>(*this);
    Answer(11004, "SocketStruct091", Needs::kRole, &WorldActivity::OnDailyReward);
    Answer(11601, "SocketStruct091", Needs::kRole, &WorldActivity::OnActivityTaskClaim);
    Answer(11602, "SocketStruct091", Needs::kRole, &WorldActivity::OnActivityMilestoneClaim);
    Answer(11603, nullptr, Needs::kRole, &WorldActivity::OnActivityList);
}

void WorldActivity::OnDailyReward(Request& r)
{
    int32_t day = static_cast<const SocketStruct091&>(*r.body).field1();
    const std::vector<DailyRewardRule>& days = m_Tables.DailyRewards();
    RoleRecord role;
    // The empty table is tested first: it leaves no day to hand out, and the remainder below would
    // divide by zero.
    if (days.empty() || !LoadPlayingRole(r, role))
    {
        if (days.empty())
            Refuse(r.session, kCodeNotAvailable, "the game has no daily rewards");
        return;
    }
    // Read once, so that the check against the last claim and the day stored with the new one
    // agree.
    int64_t today = Today();
    Transaction transaction(m_Db);
    int64_t claimed = 0, lastDay = 0;
    if (!m_Store.DailyRewardState(role.id, claimed, lastDay))
        return Refuse(r.session, kCodeNotAvailable, "the daily rewards cannot be read");
    // The total of claims picks the day, and missed days do not count. With 7 rewards and 9 claims
    // so far, 9 % 7 + 1 makes day 3 due; after 14 claims the round is back at day 1.
    int32_t due = static_cast<int32_t>(claimed % static_cast<int64_t>(days.size())) + 1;
    // A last claim dated later than today also refuses, so a clock set back does not open a second
    // claim.
    if (lastDay >= today)
        return Refuse(r.session, kCodeNotAvailable, "today's daily reward was claimed already");
    if (day != due)
        return Refuse(r.session, kCodeNotAvailable, "the daily reward due is day " + std::to_string(due) + ", not " + std::to_string(day));
    // ApplyRewards changes the role in place; the copy lets SendRewarded compare the values before
    // and after.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<RoleBag>().ApplyRewards(role, {days[static_cast<size_t>(due - 1)].reward}, changes))
        return Refuse(r.session, kCodeBagFull, "the daily reward does not fit in the bag");
    std::vector<int32_t> counted;
    // CountActivity is used rather than RecordActivity, which would begin a transaction of its own
    // inside this one. The claim, the reward and the task progress are thus committed together.
    if (!m_Store.SetDailyRewardState(role.id, claimed + 1, today) || !m_Store.SaveRole(role) ||
        !Use<RoleActivity>().CountActivity(role.id, ActivityEvent::kDayRewardClaimed, counted) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the daily reward cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 11004, NumberMessage(due));
    Use<RoleEnergy>().SendDayCounts(r.session);
    Use<RoleActivity>().SendActivityTasks(r.session, counted);
}

// Finds the day of the round to show and whether today's reward is taken. False, with day 0, when
// the table is empty or the state cannot be read.
bool WorldActivity::DailyRewardDay(int64_t roleId, int32_t& day, bool& claimedToday)
{
    int64_t claimed = 0, lastDay = 0;
    day = 0;
    claimedToday = false;
    int64_t days = static_cast<int64_t>(m_Tables.DailyRewards().size());
    if (days == 0 || !m_Store.DailyRewardState(roleId, claimed, lastDay))
        return false;
    // The test for a claim above 0 also keeps claimed - 1 below from going negative. With 7
    // rewards and 8 claims, the day is 7 % 7 + 1 = 1 while today's claim stands, and 8 % 7 + 1 = 2
    // from tomorrow.
    claimedToday = claimed > 0 && lastDay >= Today();
    // Once today's is claimed the round's day stays on it until tomorrow.
    day = static_cast<int32_t>((claimedToday ? claimed - 1 : claimed) % days) + 1;
    return true;
}

void WorldActivity::AddDailyRewardCounts(int64_t roleId, SocketStruct130& counts)
{
    int32_t day = 0;
    bool claimedToday = false;
    // Without a known day neither count is added, rather than a day 0.
    if (!DailyRewardDay(roleId, day, claimedToday))
        return;
    SocketStruct103* round = counts.add_field3();
    round->set_field1(kDailyRewardDayCounter);
    round->set_field2(day);
    SocketStruct103* claimed = counts.add_field3();
    claimed->set_field1(kDailyRewardClaimedCount);
    claimed->set_field2(claimedToday ? 1 : 0);
}

// Raises each unfinished task of this event by one and appends its id to counted, which is not
// cleared first. It opens no transaction: the caller holds one and must not commit on false, since
// earlier tasks may already be written.
bool WorldActivity::CountActivity(int64_t roleId, ActivityEvent event, std::vector<int32_t>& counted)
{
    int64_t today = Today();
    std::map<int32_t, ActivityRecord> done = m_Store.Activity(roleId, today);
    for (const auto& entry : m_Tables.ActivityTasks())
    {
        const ActivityTaskRule& task = entry.second;
        // A task without progress today has no stored record, and the lookup then gives a fresh
        // one. Progress stops at the target, so further events neither write nor announce a
        // finished task.
        ActivityRecord record = done[task.id];
        if (task.event != event || event == ActivityEvent::kNone || record.progress >= task.target)
            continue;
        ++record.progress;
        if (!m_Store.SetActivity(roleId, today, task.id, record))
            return false;
        counted.push_back(task.id);
    }
    return true;
}

bool WorldActivity::RecordActivity(int64_t roleId, ActivityEvent event)
{
    std::vector<int32_t> counted;
    Transaction transaction(m_Db);
    if (!transaction.Began() || !CountActivity(roleId, event, counted) || !transaction.Commit())
    {
        LogWarningString("game server: the activity of role " + std::to_string(roleId) + " cannot be stored");
        return false;
    }
    // Sent after the commit, so the client never hears of progress that was not stored. A role
    // that is not online matches no session and simply gets no message.
    for (Session* to : m_Sessions.Where([roleId](const Session& s) { return s.roleId == roleId; }))
        SendActivityTasks(*to, counted);
    return true;
}

void RoleActivity::FillActivityTask(const ActivityTaskRule& task, const ActivityRecord& record, StructActivityTask& out)
{
    out.set_field1(task.id);
    out.set_field2(record.progress);
    out.set_field3(task.target);
    // Above 0 while the finished task's points wait to be claimed.
    out.set_field4(record.progress >= task.target && !record.claimed ? 1 : 0);
}

// Reads the progress anew from the store, so the caller passes only ids. Each must be in the task
// table, because at() throws for an unknown one.
void WorldActivity::SendActivityTasks(Session& to, const std::vector<int32_t>& tasks)
{
    std::map<int32_t, ActivityRecord> done = m_Store.Activity(to.roleId, Today());
    for (int32_t id : tasks)
    {
        StructActivityTask changed;
        FillActivityTask(m_Tables.ActivityTasks().at(id), done[id], changed);
        m_Replies.Send(to, 11603, changed);
    }
}

int32_t WorldActivity::ActivityPoints(int64_t roleId)
{
    int32_t points = 0;
    for (const auto& entry : m_Store.Activity(roleId, Today()))
    {
        auto task = m_Tables.ActivityTasks().find(entry.first);
        // Finished but unclaimed tasks add nothing, and a stored task that the table no longer
        // holds is passed over. Points are given per step: 5 points with a target of 3 add 15.
        if (task != m_Tables.ActivityTasks().end() && entry.second.claimed)
            points += task->second.points * task->second.target;
    }
    return points;
}

// Answers request 11603 with message 11601, while 11603 as a message carries a single changed
// task.
void WorldActivity::OnActivityList(Request& r)
{
    int64_t today = Today();
    std::map<int32_t, ActivityRecord> done = m_Store.Activity(r.session.roleId, today);
    SocketStruct127 list;
    for (const auto& entry : m_Tables.ActivityTasks())
        RoleActivity::FillActivityTask(entry.second, done[entry.first], *list.add_field1());
    list.set_field2(ActivityPoints(r.session.roleId));
    for (const auto& entry : m_Tables.ActivityMilestones())
    {
        StructActivityMilestone* milestone = list.add_field3();
        milestone->set_field1(entry.first);
        milestone->set_field2(m_Store.Claims(r.session.roleId, kMilestoneClaim, entry.first, today) > 0 ? 1 : 0);
    }
    Send(r.session, 11601, list);
}

void WorldActivity::OnActivityTaskClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    auto task = m_Tables.ActivityTasks().find(id);
    if (task == m_Tables.ActivityTasks().end())
        return Refuse(r.session, kCodeNotAvailable, "no activity task " + std::to_string(id));
    int64_t today = Today();
    Transaction transaction(m_Db);
    // Read inside the transaction that stores the claim. A task without progress today yields a
    // fresh, unclaimed record, which the progress test then judges.
    ActivityRecord record = m_Store.Activity(r.session.roleId, today)[id];
    if (record.progress < task->second.target || record.claimed)
        return Refuse(r.session, kCodeNotAvailable, "the activity task " + std::to_string(id) + " is not finished or was claimed");
    record.claimed = true;
    if (!m_Store.SetActivity(r.session.roleId, today, id, record) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the activity task cannot be stored");
    // The changed task goes out first, then the list with the new total.
    Use<RoleActivity>().SendActivityTasks(r.session, {id});
    // The day's points travel with the whole list.
    OnActivityList(r);
}

void WorldActivity::OnActivityMilestoneClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    auto milestone = m_Tables.ActivityMilestones().find(id);
    RoleRecord role;
    if (milestone == m_Tables.ActivityMilestones().end())
        return Refuse(r.session, kCodeNotAvailable, "no activity milestone " + std::to_string(id));
    if (!LoadPlayingRole(r, role))
        return;
    int64_t today = Today();
    Transaction transaction(m_Db);
    // Points are compared, not spent: with 50 points, milestones at 20 and at 50 can both be
    // claimed.
    if (ActivityPoints(role.id) < milestone->second.threshold)
        return Refuse(r.session, kCodeNotAvailable, "the day's activity points do not reach the milestone " + std::to_string(id));
    if (m_Store.Claims(role.id, kMilestoneClaim, id, today) > 0)
        return Refuse(r.session, kCodeNotAvailable, "the activity milestone " + std::to_string(id) + " was claimed today");
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<RoleBag>().ApplyRewards(role, milestone->second.rewards, changes))
        return Refuse(r.session, kCodeBagFull, "the milestone's rewards do not fit in the bag");
    // The claim and the rewarded role are committed together, so a reward is not kept without the
    // claim that bars a second one today.
    if (!m_Store.AddClaim(role.id, kMilestoneClaim, id, today) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the milestone claim cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 11602, NumberMessage(id));
}

} // namespace gameserver
