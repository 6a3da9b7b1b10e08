/*
 * Lets a role repeat a copy it has already cleared without fighting, either at once for diamonds
 * or as a timed series of runs. No timer works in the background: a stored sweep keeps its start
 * time, its number of runs and how many were rewarded, and each request derives the progress from
 * the clock. Poll, stop, finish and claim all meet in CloseSweepRuns, which charges for time left,
 * rewards the runs newly due and then saves or drops the sweep. Database changes are committed
 * before the client hears of them.
 */
#include "Tools/GameServer/WorldSweeps.h"

#include <algorithm>

#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/CopyStageEntries.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int64_t kPaidSweepDiamonds = 10;
// Finishing a timed sweep at once costs a diamond for each minute left, a begun minute counted.
constexpr int64_t kMsPerFinishDiamond = 60000;

// At least one second a run, which keeps the division by this value in RewardSweepRuns away from
// zero. The 64-bit factor makes the product 64-bit too.
int64_t RunMs(const CopyRule& copy) { return std::max(1, MinimumSeconds(copy)) * int64_t(1000); }

int64_t MsLeft(const CopyRule& copy, const SweepRecord& sweep, int64_t now)
{
    // Time for all runs less the time passed, never below zero. Five runs of 60 seconds, begun
    // 130000 ms ago, leave 300000 - 130000 = 170000 ms.
    return std::max<int64_t>(0, sweep.runs * RunMs(copy) - (now - sweep.startedMs));
}

} // namespace

WorldSweeps::WorldSweeps(WorldContext& context, BattleStore& battles)
    : WorldFamily(context), m_Battles(battles)
{
    // A handler that reads its request casts the body to the message type named here without
    // checking it, so the name and the cast must change together.
    Answer(10604, "SocketStruct038", Needs::kRole, &WorldSweeps::OnSweepStart);
    Answer(10605, "SocketStruct091", Needs::kRole, &WorldSweeps::OnSweepPoll);
    Answer(10606, "SocketStruct091", Needs::kRole, &WorldSweeps::OnSweepStop);
    Answer(10607, "SocketStruct091", Needs::kRole, &WorldSweeps::OnSweepFinish);
    Answer(10609, nullptr, Needs::kRole, &WorldSweeps::OnSweepResume);
    Answer(10610, "SocketStruct091", Needs::kRole, &WorldSweeps::OnPaidSweep);
    Answer(10608, "SocketStruct039", Needs::kRole, &WorldSweeps::OnSweepClaim);
}

void WorldSweeps::OnPaidSweep(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const CopyRule* copy = m_Tables.Battles().Copy(id);
    if (!copy)
        return Refuse(r.session, kCodeNotAvailable, "no copy " + std::to_string(id));
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    if (!m_Battles.CopyStars(role.id).count(id))
        return Refuse(r.session, kCodeStageLocked, "the copy " + std::to_string(id) + " is not cleared; it cannot be swept");
    // The day is read once, so the count checked below and the claim added later fall under the
    // same day even around midnight.
    int64_t day = Today();
    int64_t used = m_Store.Claims(role.id, kSweepClaim, id, day);
    int32_t limit = m_Tables.Battles().Limits(kPrivilege).sweeps;
    if (used >= limit)
        return Refuse(r.session, kCodeNoEntriesLeft, "the copy " + std::to_string(id) + " was swept " + std::to_string(used) + " times today");
    if (role.diamonds < kPaidSweepDiamonds)
        return Refuse(r.session, kCodeShortDiamonds, "a sweep costs " + std::to_string(kPaidSweepDiamonds) + " diamonds");
    // The claim, the charge and the rewards share one transaction, so a sweep is not counted
    // without being rewarded.
    Transaction transaction(m_Db);
    // The copy is taken before the price comes off, so that SendRewarded can compare the role's
    // old and new values, the diamonds included.
    RoleRecord before = role;
    role.diamonds -= kPaidSweepDiamonds;
    SocketStruct293 granted;
    std::vector<ItemChange> changes;
    // The steps run left to right and stop at the first failure. The client is sent no reward
    // unless the commit succeeded.
    if (!m_Store.AddClaim(role.id, kSweepClaim, id, day) || !Use<CopyBattles>().GrantRewards(role, Use<CopyBattles>().CopyRewards(*copy), granted, changes) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the sweep cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    // The answer is the stage's record, as an entry's is: a sweep takes none of its entries.
    SocketStruct255 record;
    Use<CopyStageEntries>().AddStageRecord(role.id, *copy, record);
    Send(r.session, 10610, record);
    StructRewardList rewards;
    *rewards.mutable_field1() = granted.field1();
    Send(r.session, 10710, rewards);
}

bool WorldSweeps::RewardSweepRuns(RoleRecord& role, SweepRecord& sweep, bool finish, S2CStructCopyAfk& answer,
                            std::vector<ItemChange>& changes)
{
    const CopyRule* copy = m_Tables.Battles().Copy(sweep.copy);
    if (!copy)
        return false;
    int64_t now = NowMs();
    // Whole runs only: with 5 runs of 60000 ms and 130000 ms passed, 130000 / 60000 gives 2. The
    // minimum keeps a sweep left alone for long at its own number of runs.
    int32_t finished = finish ? sweep.runs
                              : static_cast<int32_t>(std::min<int64_t>(sweep.runs, (now - sweep.startedMs) / RunMs(*copy)));
    // Runs up to sweep.done were rewarded by earlier requests, so the loop starts after them. With
    // done at 1 and 2 finished, only run 2 is rewarded now.
    for (int32_t run = sweep.done + 1; run <= finished; ++run)
    {
        SocketStruct293 granted;
        // A run is claimed when it is rewarded, under the day of that moment, and not when the
        // sweep starts. On failure the role, the sweep and the answer may be partly changed, so
        // the caller must drop them with its transaction.
        if (!m_Store.AddClaim(role.id, kSweepClaim, sweep.copy, Today()) ||
            !Use<CopyBattles>().GrantRewards(role, Use<CopyBattles>().CopyRewards(*copy), granted, changes))
            return false;
        StructAfkReward* batch = answer.add_field6();
        batch->set_field1(run);
        *batch->mutable_field2() = granted.field1();
    }
    // The count never falls, even if the clock was set back and fewer runs seem finished than
    // before. A lower count would reward runs twice.
    sweep.done = std::max(sweep.done, finished);
    answer.set_field1(sweep.copy);
    answer.set_field2(sweep.runs);
    answer.set_field3(sweep.done);
    answer.set_field4(static_cast<int32_t>(RunMs(*copy) / 1000));
    answer.set_field5(static_cast<int32_t>(finish ? 0 : MsLeft(*copy, sweep, now) / 1000));
    return true;
}

void WorldSweeps::OnSweepStart(Request& r)
{
    const auto& body = static_cast<const SocketStruct038&>(*r.body);
    const CopyRule* copy = m_Tables.Battles().Copy(body.field1());
    if (!copy)
        return Refuse(r.session, kCodeNotAvailable, "no copy " + std::to_string(body.field1()));
    SweepRecord running;
    // A role has one sweep at a time, whichever copy it is for.
    if (m_Battles.FindSweep(r.session.roleId, running))
        return Refuse(r.session, kCodeNotAvailable, "the role sweeps the copy " + std::to_string(running.copy) + " already");
    if (!m_Battles.CopyStars(r.session.roleId).count(copy->id))
        return Refuse(r.session, kCodeStageLocked, "the copy " + std::to_string(copy->id) + " is not cleared; it cannot be swept");
    int64_t used = m_Store.Claims(r.session.roleId, kSweepClaim, copy->id, Today());
    int64_t left = m_Tables.Battles().Limits(kPrivilege).sweeps - used;
    if (left <= 0)
        return Refuse(r.session, kCodeNoEntriesLeft, "the copy " + std::to_string(copy->id) + " has no sweeps left today");
    // -1 sweeps as often as the day allows.
    int64_t runs = body.field2() == -1 ? left : std::min<int64_t>(body.field2(), left);
    // Something is left today at this point, so only the request itself can lead here, with 0 or a
    // number below -1. With 6 left, a request for 8 becomes 6, and so does -1.
    if (runs <= 0)
        return Refuse(r.session, kCodeNotAvailable, "a sweep of " + std::to_string(body.field2()) + " runs");
    // Starting costs nothing and adds no claim; the day's count rises only as runs are rewarded.
    // The third value is the number of runs rewarded so far.
    SweepRecord sweep{copy->id, static_cast<int32_t>(runs), 0, NowMs()};
    Transaction transaction(m_Db);
    if (!m_Battles.SaveSweep(r.session.roleId, sweep) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the sweep cannot be stored");
    S2CStructCopyAfk started;
    started.set_field1(sweep.copy);
    started.set_field2(sweep.runs);
    started.set_field4(static_cast<int32_t>(RunMs(*copy) / 1000));
    // Passing the start time as the present gives the full length: 3 runs of 60 seconds show 180.
    started.set_field5(static_cast<int32_t>(MsLeft(*copy, sweep, sweep.startedMs) / 1000));
    Send(r.session, 10604, started);
}

void WorldSweeps::SettleSweep(Request& r, int32_t answerId, bool stop, bool finish)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    SweepRecord sweep;
    // The request must name the copy being swept, so a late message about an earlier sweep does
    // not settle the current one.
    if (!m_Battles.FindSweep(r.session.roleId, sweep) || sweep.copy != id)
        return Refuse(r.session, kCodeNotAvailable, "the role sweeps no copy " + std::to_string(id));
    CloseSweepRuns(r, sweep, answerId, stop, finish);
}

void WorldSweeps::OnSweepClaim(Request& r)
{
    // The request lists the rewards the client expects; the server gives those of its own draw.
    SweepRecord sweep;
    if (!m_Battles.FindSweep(r.session.roleId, sweep))
        return Refuse(r.session, kCodeNotAvailable, "the role has no finished sweep to claim");
    const CopyRule* copy = m_Tables.Battles().Copy(sweep.copy);
    // A copy no longer in the tables passes this test, and CloseSweepRuns then refuses it.
    if (copy && MsLeft(*copy, sweep, NowMs()) > 0)
        return Refuse(r.session, kCodeNotAvailable, "the sweep of the copy " + std::to_string(sweep.copy) + " is still running");
    // Finishing is free here: with no time left the cost is (0 + 59999) / 60000 = 0.
    CloseSweepRuns(r, sweep, 10608, true, true);
}

void WorldSweeps::CloseSweepRuns(Request& r, SweepRecord& sweep, int32_t answerId, bool stop, bool finish)
{
    RoleRecord role;
    const CopyRule* copy = m_Tables.Battles().Copy(sweep.copy);
    if (!copy)
        return Refuse(r.session, kCodeNotAvailable, "the swept copy " + std::to_string(sweep.copy) + " is not in the tables");
    if (!LoadPlayingRole(r, role))
        return;
    RoleRecord before = role;
    if (finish)
    {
        // Rounded up to whole minutes: 61000 ms left gives (61000 + 59999) / 60000 = 2 diamonds.
        int64_t cost = (MsLeft(*copy, sweep, NowMs()) + kMsPerFinishDiamond - 1) / kMsPerFinishDiamond;
        if (role.diamonds < cost)
            return Refuse(r.session, kCodeShortDiamonds, "finishing the sweep costs " + std::to_string(cost) + " diamonds");
        role.diamonds -= cost;
    }
    Transaction transaction(m_Db);
    S2CStructCopyAfk answer;
    std::vector<ItemChange> changes;
    bool over = stop || finish;
    // RewardSweepRuns comes first because it changes both the role and sweep.done, which the next
    // calls store. The role is saved even if no run was due, as it may carry the finishing charge.
    // The sweep is dropped when it is stopped, finished or rewarded to its last run; otherwise its
    // new count is saved so that the next poll goes on from there. Stopping early gives up the
    // unfinished runs without a claim for them.
    if (!RewardSweepRuns(role, sweep, finish, answer, changes) || !m_Store.SaveRole(role) ||
        !(over || sweep.done == sweep.runs ? m_Battles.DropSweep(role.id) : m_Battles.SaveSweep(role.id, sweep)) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the sweep's runs cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, answerId, answer);
}

void WorldSweeps::OnSweepPoll(Request& r) { SettleSweep(r, 10605, false, false); }
void WorldSweeps::OnSweepStop(Request& r) { SettleSweep(r, 10606, true, false); }
void WorldSweeps::OnSweepFinish(Request& r) { SettleSweep(r, 10607, true, true); }

// Only reports: nothing is rewarded or stored, so the count of runs shown is of those already
// rewarded and may lag behind the clock. A role without a sweep gets an empty state, not a
// refusal.
void WorldSweeps::OnSweepResume(Request& r)
{
    S2CStructCopyAfk state;
    SweepRecord sweep;
    if (m_Battles.FindSweep(r.session.roleId, sweep))
        if (const CopyRule* copy = m_Tables.Battles().Copy(sweep.copy))
        {
            state.set_field1(sweep.copy);
            state.set_field2(sweep.runs);
            state.set_field3(sweep.done);
            state.set_field4(static_cast<int32_t>(RunMs(*copy) / 1000));
            state.set_field5(static_cast<int32_t>(MsLeft(*copy, sweep, NowMs()) / 1000));
        }
    Send(r.session, 10609, state);
}

} // namespace gameserver
