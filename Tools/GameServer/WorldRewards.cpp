/*
 * Answers the claims for level, achievement and timed rewards and tells the client where each of
 * them stands. A claim handler looks up the rule, loads the role, checks the stored claims inside
 * a transaction, applies the rewards, and sends messages only once the commit has succeeded. What
 * is claimed is read back from the claim rows each time, so the points, bits and panel states are
 * derived rather than kept. The session carries the rest: enteredAt marks online time not yet
 * stored, and achievementsTold holds what the client last heard, so that only changes are sent.
 */
#include "Tools/GameServer/WorldRewards.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Kinds stored in the claim rows: a changed number would lose sight of the claims already made.
// The key beside them is the level, the timed rule's id or the achievement's id.
constexpr int32_t kLevelRewardClaim = 1;
constexpr int32_t kTimedRewardClaim = 2;
constexpr int32_t kAchievementClaim = 3;
// The player count of the claimed level rewards: bit (level - 1) for each claimed level.
constexpr int32_t kClaimedLevelBitsCount = 14;
// Level 31 lands in bit 30, the highest below the sign bit of the 32-bit field.
constexpr int32_t kClaimBitLevels = 31;
constexpr size_t kTimedMilestones = 3;

// A day's number; multiplied by kDaySeconds again it gives the second at which that day began.
int64_t DayOf(int64_t seconds) { return seconds / kDaySeconds; }

// The item rewards list one item per class.
std::vector<Reward> ForClass(const std::vector<Reward>& rewards, int32_t roleClass)
{
    // Rewards that are not items are all kept in their order, and one item follows them. With
    // gold, item A and item B, class 1 gets gold and B.
    std::vector<Reward> chosen;
    std::vector<Reward> items;
    for (const Reward& reward : rewards)
        (reward.kind == RewardKind::kItem ? items : chosen).push_back(reward);
    // A class beyond the list gets the first item; a negative class turns into a huge size_t and
    // ends there too.
    if (!items.empty())
        chosen.push_back(items[static_cast<size_t>(roleClass) < items.size() ? static_cast<size_t>(roleClass) : 0]);
    return chosen;
}

} // namespace

// Finishes a claim that the caller has already checked, inside the transaction the caller opened
// before that check. Returns true only after the commit; on false the refusal is already sent, so
// the caller just returns. Day 0 makes a claim good for the role's lifetime, a real day number
// makes it daily.
bool WorldRewards::GrantClaim(Request& r, RoleRecord& role, const std::vector<Reward>& rewards, int32_t kind, int32_t key, int64_t day,
                       Transaction& transaction)
{
    // Kept from before the rewards are applied, because SendRewarded needs both the old and the
    // new values.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<RoleBag>().ApplyRewards(role, rewards, changes))
    {
        m_Replies.Refuse(r.session, kCodeBagFull,
                         "the rewards of claim " + std::to_string(kind) + "/" + std::to_string(key) + " do not fit in the bag");
        return false;
    }
    // The claim row and the changed role go into one commit, so neither is stored without the
    // other.
    if (!m_Store.AddClaim(role.id, kind, key, day) || !m_Store.SaveRole(role) || !transaction.Commit())
    {
        m_Replies.Refuse(r.session, kCodeNotAvailable, "the claim cannot be stored");
        return false;
    }
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    return true;
}

WorldRewards::WorldRewards(WorldContext& context) : WorldFamily(context)
{
    // Makes this object the one that Use<RoleRewards>() finds, which the handlers below go through
    // as well.
    Offer<RoleRewards>(*this);
    Answer(11005, "SocketStruct091", Needs::kRole, &WorldRewards::OnLevelReward);
    Answer(21108, "SocketStruct091", Needs::kRole, &WorldRewards::OnAchievementClaim);
    // The timed reward panel: opened and closed (its progress and the wait for the next), claim all
    // (the claimed rewards' list, 11803, which the client shows as received).
    Answer(11803, nullptr, Needs::kRole, &WorldRewards::OnTimedRewardCountdown);
    Answer(11804, nullptr, Needs::kRole, &WorldRewards::OnTimedRewardsClaim);
    Answer(11805, nullptr, Needs::kRole, &WorldRewards::OnTimedRewardCountdown);
}

void WorldRewards::OnAchievementClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const AchievementRule* rule = m_Tables.Achievement(id);
    RoleRecord role;
    if (!rule)
    {
        Refuse(r.session, kCodeNotAvailable, "no achievement " + std::to_string(id));
        return;
    }
    if (!LoadPlayingRole(r, role))
        return;
    // Opened ahead of the checks, so that the test for an earlier claim and the new claim row
    // belong to the same transaction.
    Transaction transaction(m_Db);
    if (!Use<RoleQuests>().AchievementReached(role, rule->condition))
    {
        Refuse(r.session, kCodeNotAvailable, "the achievement " + std::to_string(id) + " is not reached");
        return;
    }
    if (m_Store.Claims(role.id, kAchievementClaim, id, 0) > 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the achievement " + std::to_string(id) + " was claimed already");
        return;
    }
    if (!Use<RoleRewards>().GrantClaim(r, role, {rule->reward}, kAchievementClaim, id, 0, transaction))
        return;
    S2CStructAchieveInfo done;
    done.set_field1(id);
    done.set_field2(false);  // no pop-up: the player asked for it
    done.set_field3(true);
    done.add_field4(static_cast<int32_t>(rule->condition.count));
    Send(r.session, 20201, done);
    // Noted as told, so the next SendAchievementChanges finds the same state and does not send
    // 20201 for it again.
    Session::AchievementTold told;
    told.reached = told.claimed = true;
    told.progress = static_cast<int32_t>(rule->condition.count);
    r.session.achievementsTold[id] = told;
    StructRewardList rewards;
    TownEvents::FillReward(rule->reward, *rewards.add_field1());
    Send(r.session, 20202, rewards);
    SocketStruct084 points;
    points.set_field1(Use<RoleRewards>().AchievementPoints(role.id));
    Send(r.session, 10239, points);
}

// The sum is worked out from the claims at each call, so a claim just committed counts at once.
int32_t WorldRewards::AchievementPoints(int64_t roleId)
{
    int32_t points = 0;
    for (const auto& entry : m_Tables.Achievements())
        if (m_Store.Claims(roleId, kAchievementClaim, entry.first, 0) > 0)
            points += entry.second.points;
    return points;
}

// A reached condition reports its full count. Otherwise the current value is measured by the
// condition's type, and a type with no measure here reports 0. For type 1000 with count 10, a role
// of level 7 gives 7.
int32_t WorldRewards::AchievementProgress(const RoleRecord& role, const QuestCondition& c)
{
    int64_t progress = c.count;
    if (!Use<RoleQuests>().AchievementReached(role, c))
        progress = c.type == 1000 ? role.level
                   : c.type == 4000 ? Use<RoleBag>().HeldCount(role.id, c.target)
                   : IsCountedQuestKind(c.type) ? m_Store.QuestCount(role.id, LifetimeCounterOf(c.type, c.target, c.subKey))
                                                : 0;
    // The client is not shown more than the goal, even where the measured value runs past it.
    return static_cast<int32_t>(std::min<int64_t>(progress, c.count));
}

void WorldRewards::SendAchievementStates(Session& to)
{
    // With nothing noted as told, each achievement counts as changed and the whole list goes out.
    // The flag must be set before the call, which returns at once without it.
    to.achievementsTold.clear();
    to.achievementsListed = true;
    SendAchievementChanges(to);
}

void WorldRewards::SendAchievementChanges(Session& to)
{
    RoleRecord role;
    if (!to.achievementsListed || !to.Playing())
        return;
    if (!m_Store.LoadRole(to.roleId, role))
        return LogWarningString("game server: the achievements of role " + std::to_string(to.roleId) + " cannot be told");
    for (const auto& entry : m_Tables.Achievements())
    {
        Session::AchievementTold now;
        now.reached = Use<RoleQuests>().AchievementReached(role, entry.second.condition);
        now.claimed = m_Store.Claims(role.id, kAchievementClaim, entry.first, 0) > 0;
        now.progress = AchievementProgress(role, entry.second.condition);
        auto told = to.achievementsTold.find(entry.first);
        // Compares reached, claimed and progress together, so progress alone is enough to send the
        // state again.
        if (told != to.achievementsTold.end() && told->second == now)
            continue;
        to.achievementsTold[entry.first] = now;
        S2CStructAchieveInfo state;
        state.set_field1(entry.first);
        // A claimed one is told claimed, with no pop-up of its reach.
        state.set_field2(now.reached && !now.claimed);
        state.set_field3(now.claimed);
        state.add_field4(now.progress);
        m_Replies.Send(to, 20201, state);
    }
}

// Stores the stretch since enteredAt and starts a new one.
void WorldRewards::CountOnlineTime(Session& session)
{
    if (!session.Playing())
        return;
    int64_t now = NowSeconds();
    // Only the part within today counts: a role that entered 600 seconds before the day began and
    // is counted 300 seconds into it adds 300.
    int64_t since = std::max(session.enteredAt, DayOf(now) * kDaySeconds);
    if (now > since && !m_Store.AddOnlineSeconds(session.roleId, DayOf(now), now - since))
        LogWarningString("game server: the online time of role " + std::to_string(session.roleId) + " cannot be stored");
    // Moved on so that OnlineSecondsToday, which adds the running stretch to the stored seconds,
    // does not count this one twice.
    session.enteredAt = now;
}

int64_t WorldRewards::OnlineSecondsToday(const Session& session, int64_t now)
{
    int64_t since = std::max(session.enteredAt, DayOf(now) * kDaySeconds);
    // An entry time later than the given now adds nothing instead of taking stored seconds away.
    return m_Store.OnlineSeconds(session.roleId, DayOf(now)) + std::max<int64_t>(0, now - since);
}

// The pointers lead to the table's own rules and are not the caller's to free.
std::vector<const TimedRewardRule*> WorldRewards::TimedRewardsDue(const Session& session, int64_t now)
{
    std::vector<const TimedRewardRule*> due;
    // Whole minutes only: 359 seconds are 5 minutes, so a reward of 6 minutes is not due yet.
    int64_t minutes = OnlineSecondsToday(session, now) / 60;
    for (const TimedRewardRule& rule : m_Tables.TimedRewards())
        if (rule.minutes <= minutes && m_Store.Claims(session.roleId, kTimedRewardClaim, rule.id, DayOf(now)) == 0)
            due.push_back(&rule);
    return due;
}

// Tells the seconds until the first unclaimed reward, in table order, whose minutes are still
// ahead. With rewards at 10 and 30 minutes and 700 seconds online, that is 1800 - 700 = 1100. Zero
// means there is nothing left to wait for today.
void WorldRewards::SendTimedRewardCountdown(Session& to, int64_t now)
{
    int64_t online = Use<RoleRewards>().OnlineSecondsToday(to, now);
    int64_t wait = 0;
    for (const TimedRewardRule& rule : m_Tables.TimedRewards())
        if (rule.minutes * 60 > online && m_Store.Claims(to.roleId, kTimedRewardClaim, rule.id, DayOf(now)) == 0)
        {
            wait = rule.minutes * 60 - online;
            break;
        }
    Send(to, 11805, NumberMessage(static_cast<int32_t>(wait)));
}

void WorldRewards::OnTimedRewardCountdown(Request& r)
{
    // One reading of the clock serves both messages, so they speak of the same day and the same
    // online time.
    int64_t now = NowSeconds();
    SendTimedRewardProgress(r.session, now);
    SendTimedRewardCountdown(r.session, now);
}

// The panel's bar shows three milestones: the three rewards from the first one not claimed today
// (the last three once fewer are left), each with its state (1 claimed today), after the minutes
// online today, which the top milestone caps.
void WorldRewards::SendTimedRewardProgress(Session& to, int64_t now)
{
    const std::vector<TimedRewardRule>& rules = m_Tables.TimedRewards();
    // With fewer than three rules the unsigned subtraction below would wrap around, so no progress
    // is sent.
    if (rules.size() < kTimedMilestones)
        return;
    std::vector<bool> claimed;
    for (const TimedRewardRule& rule : rules)
        claimed.push_back(m_Store.Claims(to.roleId, kTimedRewardClaim, rule.id, DayOf(now)) > 0);
    // With all claimed, find gives the end and first equals the number of rules; the minimum then
    // pulls start back to the last three.
    size_t first = static_cast<size_t>(std::find(claimed.begin(), claimed.end(), false) - claimed.begin());
    size_t start = std::min(first, rules.size() - kTimedMilestones);
    int64_t minutes = std::min<int64_t>(Use<RoleRewards>().OnlineSecondsToday(to, now) / 60, rules[start + kTimedMilestones - 1].minutes);
    // With rules at 5, 10, 20 and 30 minutes, the first claimed and 12 minutes online, the text is
    // "12;10:0,20:0,30:0".
    std::string text = std::to_string(minutes) + ";";
    for (size_t k = start; k < start + kTimedMilestones; ++k)
        text += (k > start ? "," : "") + std::to_string(rules[k].minutes) + ":" + (claimed[k] ? "1" : "0");
    SocketStruct090 progress;
    progress.set_field1(text);
    Send(to, 11806, progress);
}

// Claims all due rewards as one: each gets its own claim row, but a single bag check, save and
// commit covers them, so one failure withholds them all.
void WorldRewards::OnTimedRewardsClaim(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int64_t now = NowSeconds();
    Transaction transaction(m_Db);
    std::vector<const TimedRewardRule*> due = Use<RoleRewards>().TimedRewardsDue(r.session, now);
    if (due.empty())
    {
        Refuse(r.session, kCodeNotAvailable, "no timed reward is due");
        return;
    }
    RoleRecord before = role;
    std::vector<Reward> rewards;
    SocketStruct081 claimed;
    for (const TimedRewardRule* rule : due)
    {
        // The rewards, the claim rows and the ids for the 11803 answer are gathered in the same
        // pass and therefore match.
        rewards.push_back(rule->reward);
        claimed.add_field1(rule->id);
        if (!m_Store.AddClaim(role.id, kTimedRewardClaim, rule->id, DayOf(now)))
            return Refuse(r.session, kCodeNotAvailable, "the claim cannot be stored");
    }
    std::vector<ItemChange> changes;
    if (!Use<RoleBag>().ApplyRewards(role, rewards, changes))
    {
        Refuse(r.session, kCodeBagFull, "the timed rewards do not fit in the bag");
        return;
    }
    if (!m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the claim cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 11804, NumberMessage(static_cast<int32_t>(due.size())));
    Send(r.session, 11803, claimed);
    SendTimedRewardProgress(r.session, now);
    SendTimedRewardCountdown(r.session, now);
}

void WorldRewards::OnLevelReward(Request& r)
{
    int32_t level = static_cast<const SocketStruct091&>(*r.body).field1();
    const LevelRewardRule* rule = m_Tables.LevelReward(level);
    RoleRecord role;
    if (!rule || !LoadPlayingRole(r, role))
    {
        // Only a missing rule is refused here; when the role cannot be loaded, the handler ends
        // without a message of its own.
        if (!rule)
            Refuse(r.session, kCodeNotAvailable, "no level reward " + std::to_string(level));
        return;
    }
    if (role.level < level)
    {
        Refuse(r.session, kCodeLevelTooLow, "the level reward " + std::to_string(level) + " is not due yet");
        return;
    }
    Transaction transaction(m_Db);
    if (m_Store.Claims(role.id, kLevelRewardClaim, level, 0) > 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the level reward " + std::to_string(level) + " was claimed already");
        return;
    }
    if (!Use<RoleRewards>().GrantClaim(r, role, ForClass(rule->rewards, role.roleClass), kLevelRewardClaim, level, 0, transaction))
        return;
    // Sent after the commit, so the bits that follow already include this level.
    Send(r.session, 11005, NumberMessage(level));
    Use<RoleRewards>().SendLevelRewardBits(r.session);
}

void WorldRewards::SendLevelRewardBits(Session& to)
{
    int32_t bits = 0;
    // Builds the whole mask anew: with levels 1 and 3 claimed it is 1 + 4 = 5. Claims above level
    // 31 do not appear in it.
    for (int32_t level = 1; level <= kClaimBitLevels; ++level)
        if (m_Store.Claims(to.roleId, kLevelRewardClaim, level, 0) > 0)
            bits |= 1 << (level - 1);
    SocketStruct107 count;
    count.set_field1(kClaimedLevelBitsCount);
    count.set_field2(bits);
    m_Replies.Send(to, 10232, count);
}

} // namespace gameserver
