#include "Tools/GameServer/WorldCopies.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyStageEntries.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/RoomMembers.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/UnionWars.h"
#include "Tools/GameServer/WarDuels.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// A fallen role revives in its copy's battle for diamonds: 150, then 200, then 300, three times at most.
constexpr int32_t kMostRevives = 3;

int64_t RevivePrice(int32_t revives) { return revives < 1 ? 150 : revives == 1 ? 200 : 300; }


std::string Joined(const std::vector<int32_t>& numbers)
{
    std::string text;
    for (int32_t n : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

} // namespace

WorldCopies::WorldCopies(WorldContext& context, BattleStore& battles, std::mt19937& draws)
    : WorldFamily(context), m_Battles(battles), m_Draws(draws)
{
    Offer<CopyBattles>(*this);
    Answer(10601, "SocketStruct091", Needs::kRole, &WorldCopies::OnEnterStage);
    Answer(10602, "SocketStruct009", Needs::kRole, &WorldCopies::OnStageResult);
    Answer(10603, "SocketStruct091", Needs::kRole, &WorldCopies::OnRevive);
}

bool WorldCopies::CopyOpen(const std::map<int32_t, int32_t>& passed, const CopyRule& copy) const
{
    if (passed.count(copy.id))
        return true;
    if (copy.after > 0 && passed.count(copy.after))
        return true;
    bool listed = false;
    for (const auto& entry : m_Tables.Battles().Copies())
    {
        const std::vector<int32_t>& next = entry.second.successors;
        if (std::find(next.begin(), next.end(), copy.id) == next.end())
            continue;
        if (passed.count(entry.first))
            return true;
        listed = true;
    }
    // A copy that no other opens is open from the start.
    return !listed && copy.after <= 0;
}

void WorldCopies::FillCopyProgress(const RoleRecord& role, SocketStruct204& out)
{
    std::map<int32_t, int32_t> passed = m_Battles.CopyStars(role.id);
    for (const auto& entry : passed)
    {
        StructKeyValue* copy = out.add_field5();
        copy->set_field1(entry.first);
        copy->set_field2(entry.second);
    }
    std::vector<int32_t> open;
    std::set<int32_t> chapters;
    for (const auto& entry : m_Tables.Battles().Copies())
    {
        if (!CopyOpen(passed, entry.second))
            continue;
        chapters.insert(entry.second.chapter);
        if (!passed.count(entry.first))
            open.push_back(entry.first);
    }
    out.mutable_field2()->set_field18(Joined(open));
    out.mutable_field2()->set_field19(Joined(std::vector<int32_t>(chapters.begin(), chapters.end())));
}

bool WorldCopies::MayEnterCopy(Session& session, const RoleRecord& role, const CopyRule& copy)
{
    std::string copyName = "the copy " + std::to_string(copy.id);
    if (role.level < copy.level)
    {
        Refuse(session, kCodeStageLevel, copyName + " needs level " + std::to_string(copy.level));
        return false;
    }
    if (!Use<CopyBattles>().CopyOpen(m_Battles.CopyStars(role.id), copy))
    {
        Refuse(session, kCodeStageLocked, copyName + " is not open for the role " + std::to_string(role.id));
        return false;
    }
    StageEntries entries = Use<CopyStageEntries>().StageEntriesOf(role.id, copy);
    if (entries.left <= 0)
    {
        Refuse(session, kCodeNoEntriesLeft, copyName + " has no entries left today (" + std::to_string(entries.bought) + " bought)");
        return false;
    }
    return true;
}

void WorldCopies::OnEnterStage(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const CopyRule* copy = m_Tables.Battles().Copy(id);
    if (!copy)
        return Refuse(r.session, kCodeNotAvailable, "no copy " + std::to_string(id));
    RoleRecord role;
    if (!LoadPlayingRole(r, role) || !MayEnterCopy(r.session, role, *copy) || !Use<RoleEnergy>().MayPayStageEnergy(r.session, copy->energy))
        return;
    // Starting another battle forfeits a duel.
    if (DungeonRoom* duel = Use<WarDuels>().DuelOf(r.session))
        Use<WarDuels>().ForfeitDuel(*duel, r.session);
    Transaction transaction(m_Db);
    BattleRecord battle;
    battle.role = role.id;
    battle.kind = BattleKind::kStage;
    battle.stage = id;
    battle.startedMs = NowMs();
    if (!m_Battles.AbandonBattles(role.id) ||
        !m_Store.AddClaim(role.id, kCopyEntryClaim, id, Today()) || !Use<RoleEnergy>().PayStageEnergy(role.id, copy->energy) ||
        !m_Battles.BeginBattle(battle) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the battle cannot be stored");
    r.session.battleId = battle.id;
    Use<RoleEnergy>().SendEnergy(r.session);
    // The stage's record with the entry taken (its entries left; the purchases stay as they were).
    SocketStruct255 record;
    Use<CopyStageEntries>().AddStageRecord(role.id, *copy, record);
    Send(r.session, 10610, record);
    Send(r.session, 10601, SocketStruct091());
    Send(r.session, 11111, NumberMessage(id));
}

std::vector<Reward> WorldCopies::CopyRewards(const CopyRule& copy)
{
    std::vector<Reward> rewards;
    Reward gold;
    gold.kind = RewardKind::kGold;
    gold.amount = copy.goodsTotal;
    Reward experience;
    experience.kind = RewardKind::kExperience;
    experience.amount = static_cast<int64_t>(std::lround(copy.goodsTotal * copy.levelFactor));
    for (const Reward& reward : {experience, gold})
        if (reward.amount > 0)
            rewards.push_back(reward);
    std::uniform_int_distribution<int32_t> chance(0, 9999);
    if (!copy.drops.empty() && chance(m_Draws) < copy.dropChance)
    {
        std::uniform_int_distribution<size_t> pick(0, copy.drops.size() - 1);
        Reward drop;
        drop.kind = RewardKind::kItem;
        drop.itemId = copy.drops[pick(m_Draws)];
        drop.amount = 1;
        rewards.push_back(drop);
    }
    return rewards;
}

bool WorldCopies::GrantRewards(RoleRecord& role, const std::vector<Reward>& rewards, SocketStruct293& reply,
                         std::vector<ItemChange>& changes)
{
    if (!Use<RoleBag>().ApplyRewards(role, rewards, changes) || !m_Store.SaveRole(role))
        return false;
    for (const Reward& reward : rewards)
    {
        StructReward* entry = reply.add_field1();
        entry->set_field1(static_cast<int32_t>(reward.kind));
        entry->set_field2(reward.kind == RewardKind::kItem ? reward.itemId : reward.amount);
        entry->set_field3(reward.kind == RewardKind::kItem ? static_cast<int32_t>(reward.amount) : 1);
        if (reward.kind == RewardKind::kGold)
            reply.set_field4(static_cast<int32_t>(reward.amount));
    }
    reply.set_field6(1);
    return true;
}

void WorldCopies::SendRewarded(Session& to, const RoleRecord& before, const RoleRecord& after, const std::vector<ItemChange>& changes)
{
    Use<RoleBag>().SendItemChanges(to, changes);
    Use<RoleBag>().SendRoleValues(to, before, after);
}

bool WorldCopies::SettleOpenBattle(Session& session, BattleKind kind, BattleOutcome outcome, BattleRecord& battle)
{
    if (session.battleId == 0 || !m_Battles.FindBattle(session.battleId, battle) || battle.kind != kind ||
        battle.outcome != BattleOutcome::kOpen || !m_Battles.SettleBattle(battle.id, outcome))
        return false;
    session.battleId = 0;
    return true;
}

bool WorldCopies::LoadReportingRole(Request& r, BattleKind kind, const std::string& battleName, RoleRecord& role, BattleRecord& battle)
{
    if (!LoadPlayingRole(r, role))
        return false;
    if (r.session.battleId != 0 && m_Battles.FindBattle(r.session.battleId, battle) && battle.kind == kind)
        return true;
    m_Replies.Refuse(r.session, kCodeResultRefused, "the role " + std::to_string(role.id) + " reports " + battleName + " without its battle open");
    return false;
}

void WorldCopies::OnStageResult(Request& r)
{
    const auto& body = static_cast<const SocketStruct009&>(*r.body);
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::string who = "the role " + std::to_string(role.id);
    BattleRecord battle;
    if (r.session.battleId == 0 || !m_Battles.FindBattle(r.session.battleId, battle) || battle.stage != body.field2() ||
        battle.kind != BattleKind::kStage)
        return Refuse(r.session, kCodeResultRefused, who + " reports copy " + std::to_string(body.field2()) + " without its battle open");
    const CopyRule* copy = m_Tables.Battles().Copy(battle.stage);
    ReportedResult result;
    result.won = body.field7() != 0;
    result.seconds = body.field3();
    result.stars = body.field4();
    result.chain = body.field5();
    result.damage = body.field8();
    result.score = body.field10();
    for (const StructMonsterCount& kill : body.field6())
    {
        // Repeated entries add up; a sum past the int range is as implausible as the range's end.
        int64_t sum = int64_t(result.kills[kill.field1()]) + kill.field2();
        result.kills[kill.field1()] = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, sum)));
    }
    std::string implausible =
        !copy ? "the copy is gone from the tables"
              : CheckStageResult(*copy, Fighter{role.level, &m_Tables.Battles().Blows(role.roleClass)}, result,
                                 NowMs() - battle.startedMs, m_Settings.clockSlackSeconds);
    Transaction transaction(m_Db);
    if (!result.won || !implausible.empty())
    {
        BattleOutcome outcome = result.won ? BattleOutcome::kRefused : BattleOutcome::kLost;
        if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kStage, outcome, battle) || !transaction.Commit())
            return Refuse(r.session, kCodeNotAvailable, "the battle's end cannot be stored");
        if (result.won)
        {
            LogWarningString("game server: " + who + ": the result of copy " + std::to_string(battle.stage) +
                             " is refused: " + implausible);
            return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
        }
        Send(r.session, 10602, SocketStruct293());
        return;
    }
    SocketStruct293 reply;
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kStage, BattleOutcome::kRewarded, battle) ||
        !m_Battles.PassCopy(role.id, copy->id, result.stars) || !Use<CopyBattles>().GrantRewards(role, Use<CopyBattles>().CopyRewards(*copy), reply, changes) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the copy's rewards cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    reply.mutable_field5()->set_field1(copy->id);
    reply.mutable_field5()->set_field2(result.stars);
    Send(r.session, 10602, reply);
    CountClearedStage(role.id, copy->id, result.kills);
}

void WorldCopies::CountClearedStage(int64_t roleId, int32_t stage, const std::map<int32_t, int32_t>& kills)
{
    bool counted = Use<RoleQuests>().RecordQuestProgress(roleId, QuestEvent::StageCleared(stage)) &&
                   Use<RoleActivity>().RecordActivity(roleId, ActivityEvent::kCopyCleared);
    for (const auto& [monster, count] : kills)
        if (count > 0)
            counted = Use<RoleQuests>().RecordQuestProgress(roleId, QuestEvent::MonstersDefeated(monster, count)) && counted;
    if (!counted)
        LogWarningString("game server: the role " + std::to_string(roleId) + ": copy " + std::to_string(stage) +
                         " is rewarded but its quest or activity counts cannot be stored");
}

void WorldCopies::OnRevive(Request& r)
{
    int32_t stage = static_cast<const SocketStruct091&>(*r.body).field1();
    BattleRecord battle;
    RoleRecord role;
    if (r.session.battleId == 0 || !m_Battles.FindBattle(r.session.battleId, battle) || battle.kind != BattleKind::kStage ||
        battle.stage != stage)
        return Refuse(r.session, kCodeNotAvailable, "no battle of copy " + std::to_string(stage) + " to revive in");
    if (battle.revives >= kMostRevives)
        return Refuse(r.session, kCodeNotAvailable, "the battle's revives are used up");
    if (!LoadPlayingRole(r, role))
        return;
    int64_t price = RevivePrice(battle.revives);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, "a revive costs " + std::to_string(price) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= price;
    Transaction transaction(m_Db);
    if (!m_Battles.AddRevive(battle.id) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the revive cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Send(r.session, 10603, NumberMessage(battle.revives + 1));
}

void WorldCopies::LeaveBattles(Session& session)
{
    Use<RoomMembers>().LeaveRoom(session);
    Use<UnionWars>().LeaveWarField(session);
    if (session.Playing() && session.battleId != 0)
        m_Battles.AbandonBattles(session.roleId);
    session.battleId = 0;
}

} // namespace gameserver
