/*
 * Runs a daily limited walk through a row of stages, each ending in a guard's battle. A step
 * spends an action and moves the stored walk forward; on the last step OnStageWalkGuard opens a
 * battle, and OnStageWalkResult checks the report against it and opens the next stage on a win.
 * The link between those two is the battle id on the session, so a result without a battle opened
 * before is refused. The actions left are derived from the day's claims, and the state sent to the
 * client is computed after the changes are committed.
 */
#include "Tools/GameServer/WorldStageWalk.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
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

constexpr int32_t kWalkActionsPerDay = 10;
// One purchase adds this many actions for the day and costs kWalkActionsPrice diamonds.
constexpr int32_t kWalkActionsBought = 5;
constexpr int64_t kWalkActionsPrice = 150;
// The numbers under which the day's steps and purchases are counted in the store. They must differ
// from each other, and a changed number would no longer find the counts already stored.
constexpr int32_t kWalkActionClaim = 107;
constexpr int32_t kWalkPurchaseClaim = 108;

} // namespace

WorldStageWalk::WorldStageWalk(WorldContext& context, BattleStore& battles)
    : WorldFamily(context), m_Battles(battles)
{
    Answer(11701, nullptr, Needs::kRole, &WorldStageWalk::OnStageWalkState);
    // Both kinds of step run the same code; the id is passed on so that each is answered under the
    // one it came with.
    Answer(11702, "SocketStruct091", Needs::kRole, [this](Request& r) { OnStageWalkStep(r, 11702); });
    Answer(11703, "SocketStruct091", Needs::kRole, [this](Request& r) { OnStageWalkStep(r, 11703); });
    Answer(11704, "SocketStruct091", Needs::kRole, &WorldStageWalk::OnStageWalkGuard);
    Answer(11705, "SocketStruct009", Needs::kRole, &WorldStageWalk::OnStageWalkResult);
    Answer(11706, nullptr, Needs::kRole, &WorldStageWalk::OnStageWalkBuy);
}

// Ten actions a day, five more for each purchase, less the steps taken: with one purchase and 12
// steps, 10 + 5 - 12 leaves 3. The result does not go below 0.
int32_t WorldStageWalk::StageWalkActionsLeft(int64_t role)
{
    int64_t day = Today();
    int64_t left = kWalkActionsPerDay + kWalkActionsBought * m_Store.Claims(role, kWalkPurchaseClaim, 0, day) -
                   m_Store.Claims(role, kWalkActionClaim, 0, day);
    return static_cast<int32_t>(std::max<int64_t>(0, left));
}

// Sends the refusal itself, so a caller just returns on false. A role without a stored walk gets
// the start of the first stage, which is not saved until a step is; the stage table must not be
// empty, as front() is read.
bool WorldStageWalk::LoadStageWalk(Request& r, StageWalkRecord& walk)
{
    bool stored = false;
    if (!m_Store.LoadStageWalk(r.session.roleId, walk, stored))
    {
        Refuse(r.session, kCodeNotAvailable, "the stage walk of the role " + std::to_string(r.session.roleId) + " cannot be read");
        return false;
    }
    if (!stored)
        walk = StageWalkRecord{m_Tables.StageWalk().Stages().front().id, 0, m_Tables.StageWalk().Stages().front().id};
    return true;
}

void WorldStageWalk::SendStageWalk(Session& to, const StageWalkRecord& walk)
{
    SocketStruct099 state;
    state.set_field1(walk.stage);
    state.set_field2(walk.step);
    state.set_field3(StageWalkActionsLeft(to.roleId));
    Send(to, 11701, state);
}

void WorldStageWalk::OnStageWalkState(Request& r)
{
    StageWalkRecord walk;
    if (LoadStageWalk(r, walk))
        SendStageWalk(r.session, walk);
}

// The step the client shows must equal the stored one, so a repeated or late request does not
// spend a second action.
void WorldStageWalk::OnStageWalkStep(Request& r, int32_t answerId)
{
    int32_t shown = static_cast<const SocketStruct091&>(*r.body).field1();
    StageWalkRecord walk;
    if (!LoadStageWalk(r, walk))
        return;
    std::string who = "the role " + std::to_string(r.session.roleId);
    const StageWalkStage* stage = m_Tables.StageWalk().Stage(walk.stage);
    // A client that shows another step than the server's walks from a stale state: it hears the state.
    if (shown != walk.step)
    {
        SendStageWalk(r.session, walk);
        return Refuse(r.session, kCodeNotAvailable, who + " steps from " + std::to_string(shown) + ", it stands on " +
                                                        std::to_string(walk.step));
    }
    // Steps count from 0 and the last one is the guard's. In a stage of 5 steps the walk may go
    // from 3 to 4, but at 4 it is refused until the guard is beaten.
    if (!stage || walk.step + 1 >= stage->steps)
        return Refuse(r.session, kCodeStageLocked, who + " stands before the guard of the walk's stage " + std::to_string(walk.stage));
    if (StageWalkActionsLeft(r.session.roleId) == 0)
        return Refuse(r.session, kCodeNoEntriesLeft, who + " has no walk actions left today");
    // Changes the local copy; if storing fails, the walk in the store keeps its old step.
    ++walk.step;
    Transaction transaction(m_Db);
    // The action and the new step are stored together, so neither an unpaid step nor a lost action
    // can remain.
    if (!m_Store.AddClaim(r.session.roleId, kWalkActionClaim, 0, Today()) || !m_Store.SaveStageWalk(r.session.roleId, walk) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the walk's step cannot be stored");
    Send(r.session, answerId, SocketStruct092());
    SendStageWalk(r.session, walk);
}

// Opens the battle when the walk stands on the last step, the exact point where OnStageWalkStep
// stops.
void WorldStageWalk::OnStageWalkGuard(Request& r)
{
    int32_t stageId = static_cast<const SocketStruct091&>(*r.body).field1();
    StageWalkRecord walk;
    if (!LoadStageWalk(r, walk))
        return;
    const StageWalkStage* stage = m_Tables.StageWalk().Stage(walk.stage);
    if (stageId != walk.stage || !stage || walk.step + 1 != stage->steps)
        return Refuse(r.session, kCodeStageLocked, "the role " + std::to_string(r.session.roleId) + " stands before no guard of the stage " +
                                                       std::to_string(stageId));
    // Whatever battle the session still has is left first, before the session's battle id is
    // replaced below.
    Use<CopyBattles>().LeaveBattles(r.session);
    Transaction transaction(m_Db);
    BattleRecord battle;
    battle.role = r.session.roleId;
    battle.kind = BattleKind::kWalk;
    battle.stage = walk.stage;
    battle.startedMs = NowMs();
    if (!m_Battles.BeginBattle(battle) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the walk's battle cannot be stored");
    // Set after the commit, so the session does not point to a battle that was not stored;
    // OnStageWalkResult finds the battle by this id.
    r.session.battleId = battle.id;
    // The client enters the guard's battle now.
    Send(r.session, 11704, SocketStruct092());
}

void WorldStageWalk::OnStageWalkResult(Request& r)
{
    const auto& body = static_cast<const SocketStruct009&>(*r.body);
    RoleRecord role;
    StageWalkRecord walk;
    if (!LoadPlayingRole(r, role) || !LoadStageWalk(r, walk))
        return;
    std::string who = "the role " + std::to_string(role.id);
    BattleRecord battle;
    // The battle's stage must match both the report and the stored walk, so a battle of a stage
    // already passed cannot open another one.
    if (r.session.battleId == 0 || !m_Battles.FindBattle(r.session.battleId, battle) || battle.kind != BattleKind::kWalk ||
        battle.stage != body.field2() || battle.stage != walk.stage)
        return Refuse(r.session, kCodeResultRefused, who + " reports the walk's stage " + std::to_string(body.field2()) +
                                                         " without its battle open");
    bool won = body.field7() != 0;
    const Fighter fighter{role.level, &m_Tables.Battles().Blows(role.roleClass)};
    const int64_t elapsedMs = NowMs() - battle.startedMs;
    // The elapsed time comes from the server's own start time of the battle, not from the report.
    std::string implausible = CheckDamage(fighter, body.field8(), elapsedMs, m_Settings.teamMinSeconds);
    if (won && implausible.empty())
        implausible = GuardWinRefusal(body, fighter, elapsedMs);
    // A loss stays a loss whatever the damage check found, as it opens nothing; a win is refused
    // as soon as one check gives a reason.
    BattleOutcome outcome = !won ? BattleOutcome::kLost : implausible.empty() ? BattleOutcome::kRewarded : BattleOutcome::kRefused;
    if (outcome == BattleOutcome::kRewarded)
    {
        // The next stage opens; past the last one the walk stays at its end.
        if (const StageWalkStage* next = m_Tables.StageWalk().After(walk.stage))
        {
            walk.stage = next->id;
            walk.step = 0;
            // Taking the larger value keeps the highest stage from going back.
            walk.highest = std::max(walk.highest, next->id);
        }
    }
    Transaction transaction(m_Db);
    // A refused win is settled and committed too, before the refusal is sent, so the battle does
    // not stay open. The walk is saved just for a rewarded win.
    if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kWalk, outcome, battle) ||
        (outcome == BattleOutcome::kRewarded && !m_Store.SaveStageWalk(role.id, walk)) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the walk's battle end cannot be stored");
    if (outcome == BattleOutcome::kRefused)
    {
        LogWarningString("game server: " + who + ": the walk's result is refused: " + implausible);
        return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
    }
    SocketStruct234 answer;
    // After a win this is the newly opened stage, or the same one at the end of the walk; after a
    // loss it is the stage just tried.
    answer.set_field1(walk.stage);
    Send(r.session, 11705, answer);
}

// Turns the reported kills into waves from the battle tables and lets CheckGuardWin judge them
// against the fighter and the time. One unknown monster or a count of 0 or less refuses the whole
// report.
std::string WorldStageWalk::GuardWinRefusal(const SocketStruct009& body, const Fighter& fighter, int64_t elapsedMs) const
{
    std::vector<MonsterWave> kills;
    for (const StructMonsterCount& kill : body.field6())
    {
        MonsterWave wave;
        if (!m_Tables.Battles().WaveOf(kill.field1(), kill.field2(), wave) || kill.field2() <= 0)
            return "killed " + std::to_string(kill.field2()) + " of monster " + std::to_string(kill.field1()) +
                   ", which the tables do not hold";
        kills.push_back(wave);
    }
    return CheckGuardWin(kills, fighter, elapsedMs);
}

// Sells one pack of actions, which is counted as a claim of the day like the steps are.
void WorldStageWalk::OnStageWalkBuy(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    if (role.diamonds < kWalkActionsPrice)
        return Refuse(r.session, kCodeShortDiamonds, "walk actions cost " + std::to_string(kWalkActionsPrice) + " diamonds");
    StageWalkRecord walk;
    // Loaded before the payment, though it is needed just for the closing answer: a walk that
    // cannot be read then costs no diamonds.
    if (!LoadStageWalk(r, walk))
        return;
    RoleRecord before = role;
    role.diamonds -= kWalkActionsPrice;
    Transaction transaction(m_Db);
    if (!m_Store.SaveRole(role) || !m_Store.AddClaim(role.id, kWalkPurchaseClaim, 0, Today()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the walk actions cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Send(r.session, 11706, SocketStruct092());
    // Sent after the commit, so the count of actions left includes the five just bought.
    SendStageWalk(r.session, walk);
}

} // namespace gameserver
