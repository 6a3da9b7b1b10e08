#include "Tools/GameServer/WorldChallenges.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/RoleStrength.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kChallengeAttempts = 5;
constexpr int32_t kOpponentsListed = 5;
constexpr int32_t kCharacterTypes = 3;
constexpr int32_t kAttemptsCount = 2;
constexpr int64_t kWinHonour = 10;
constexpr int32_t kLogShown = 4;
// The kinds of a challenge's log line and end as the ranking screen tells them apart.
constexpr int32_t kChallengeWon = 1;
constexpr int32_t kChallengeLost = 2;
// The challenge's battle scene: 0 lets the client take its default stage.
constexpr int32_t kChallengeStage = 0;

} // namespace

WorldChallenges::WorldChallenges(WorldContext& context, BattleStore& battles)
    : WorldFamily(context), m_Battles(battles)
{
    Offer<RoleChallenges>(*this);
    Answer(11201, nullptr, Needs::kRole, &WorldChallenges::OnChallengeList);
    Answer(11202, nullptr, Needs::kRole, &WorldChallenges::OnChallengeLog);
    Answer(11203, "SocketStruct064", Needs::kRole, &WorldChallenges::OnChallengeStart);
    Answer(11204, "SocketStruct091", Needs::kRole, &WorldChallenges::OnChallengeResult);
    Answer(11205, nullptr, Needs::kRole, &WorldChallenges::OnChallengeAttempts);
}

int32_t WorldChallenges::ChallengeAttemptsLeft(int64_t role)
{
    int64_t used = m_Store.Claims(role, kChallengeClaim, 0, Today());
    return static_cast<int32_t>(std::max<int64_t>(0, kChallengeAttempts - used));
}

void WorldChallenges::SendChallengeCounts(Session& to)
{
    SocketStruct107 count;
    count.set_field1(kAttemptsCount);
    count.set_field2(ChallengeAttemptsLeft(to.roleId));
    m_Replies.Send(to, 10232, count);
}

// The server's roles by level, ranked from 1, each with its id, level and character type (the
// role's class: 0 warrior, 1 mage, 2 archer); the requester's own entry among them tells its rank.
void WorldChallenges::OnChallengeList(Request& r)
{
    S2CStructPvaiPlayers list;
    int32_t rank = 0;
    int32_t opponents = 0;
    for (const RoleRecord& role : m_Store.RolesByLevel(r.session.server, kOpponentsListed + 1))
    {
        ++rank;
        bool own = role.id == r.session.roleId;
        if (!own && opponents == kOpponentsListed)
            continue;
        opponents += own ? 0 : 1;
        StructPvaiPlayer* entry = list.add_field1();
        entry->set_field1(rank);
        entry->set_field2(role.name);
        entry->set_field3(role.id);
        entry->set_field4(role.level);
        entry->set_field5(std::clamp(role.roleClass, 0, kCharacterTypes - 1));
    }
    Use<RoleChallenges>().SendChallengeCounts(r.session);
    Send(r.session, 11201, list);
}

void WorldChallenges::OnChallengeAttempts(Request& r)
{
    SocketStruct084 attempts;
    attempts.set_field1(Use<RoleChallenges>().ChallengeAttemptsLeft(r.session.roleId));
    Send(r.session, 11205, attempts);
}

void WorldChallenges::OnChallengeLog(Request& r)
{
    S2CStructPvaiLogs logs;
    for (const ChallengeLogEntry& entry : m_Battles.ChallengeLog(r.session.roleId, kLogShown))
    {
        StructPvaiLog* log = logs.add_field1();
        log->set_field1(entry.won ? kChallengeWon : kChallengeLost);
        log->set_field3(entry.opponent);
        log->set_field4(static_cast<int32_t>(entry.honour));
    }
    Send(r.session, 11202, logs);
}

void WorldChallenges::OnChallengeStart(Request& r)
{
    int64_t id = static_cast<const SocketStruct064&>(*r.body).field1();
    RoleRecord opponent;
    if (id == r.session.roleId || !m_Store.LoadRole(id, opponent) || opponent.server != r.session.server)
        return Refuse(r.session, kCodeNotAvailable, "no opponent " + std::to_string(id) + " on the role's server");
    if (Use<RoleChallenges>().ChallengeAttemptsLeft(r.session.roleId) == 0)
        return Refuse(r.session, kCodeNoEntriesLeft, "the role " + std::to_string(r.session.roleId) + " has no challenges left today");
    Use<CopyBattles>().LeaveBattles(r.session);
    Transaction transaction(m_Db);
    BattleRecord battle;
    battle.role = r.session.roleId;
    battle.kind = BattleKind::kChallenge;
    battle.stage = static_cast<int32_t>(id);
    battle.startedMs = NowMs();
    if (!m_Store.AddClaim(r.session.roleId, kChallengeClaim, 0, Today()) ||
        !m_Battles.BeginBattle(battle) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the challenge cannot be stored");
    r.session.battleId = battle.id;
    Use<RoleChallenges>().SendChallengeCounts(r.session);
    Send(r.session, 11110, NumberMessage(kChallengeStage));
}

void WorldChallenges::OnChallengeResult(Request& r)
{
    bool won = static_cast<const SocketStruct091&>(*r.body).field1() == 1;
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::string who = "the role " + std::to_string(role.id);
    BattleRecord battle;
    if (r.session.battleId == 0 || !m_Battles.FindBattle(r.session.battleId, battle) || battle.kind != BattleKind::kChallenge)
        return Refuse(r.session, kCodeResultRefused, who + " reports a challenge without one open");
    int64_t elapsed = NowMs() - battle.startedMs;
    RoleRecord opponent;
    bool opponentFound = m_Store.LoadRole(battle.stage, opponent);
    std::string opponentName = opponentFound ? opponent.name : "";
    // A win takes the teams' least time, and long enough for the role's blows to take the opponent's life.
    std::string implausible;
    if (won && elapsed < int64_t(m_Settings.teamMinSeconds) * 1000)
        implausible = "won after " + std::to_string(elapsed) + " ms, the least is " + std::to_string(m_Settings.teamMinSeconds) + " s";
    else if (won && opponentFound)
    {
        const RoleStrength strength = StrengthOf(opponent.roleClass, opponent.level);
        implausible = CheckLeastTime(LeastKillMs({Fighter{role.level, &m_Tables.Battles().Blows(role.roleClass)}}, strength.life,
                                                 opponent.level, strength.defence),
                                     elapsed);
    }
    bool refused = !implausible.empty();
    Transaction transaction(m_Db);
    BattleOutcome outcome = refused ? BattleOutcome::kRefused : won ? BattleOutcome::kRewarded : BattleOutcome::kLost;
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    SocketStruct293 granted;
    std::vector<Reward> rewards;
    if (outcome == BattleOutcome::kRewarded)
    {
        Reward honour;
        honour.kind = RewardKind::kHonour;
        honour.amount = kWinHonour;
        rewards.push_back(honour);
    }
    ChallengeLogEntry entry{NowSeconds(), outcome == BattleOutcome::kRewarded, opponentName,
                            outcome == BattleOutcome::kRewarded ? kWinHonour : 0};
    if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kChallenge, outcome, battle) ||
        (outcome != BattleOutcome::kRefused && !m_Battles.AddChallengeLog(role.id, entry)) ||
        !Use<CopyBattles>().GrantRewards(role, rewards, granted, changes) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the challenge's end cannot be stored");
    if (refused)
    {
        LogWarningString("game server: " + who + ": the challenge of " + opponentName + " is refused: " + implausible);
        return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
    }
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    S2CStructPvaiEnd end;
    end.set_field1(entry.won ? kChallengeWon : kChallengeLost);
    end.set_field2(opponentName);
    end.set_field3(static_cast<int32_t>(entry.honour));
    *end.mutable_field4() = granted.field1();
    end.set_field5(Use<RoleChallenges>().ChallengeAttemptsLeft(role.id));
    Send(r.session, 11203, end);
    if (entry.won && !Use<RoleActivity>().RecordActivity(role.id, ActivityEvent::kArenaWon))
        LogWarningString("game server: " + who + ": a challenge won cannot be counted for the activity tasks");
}

} // namespace gameserver
