#include "Tools/GameServer/WorldQuests.h"

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kSubmitted = 5;
constexpr int32_t kItemCondition = 4000;
constexpr int32_t kAcceptable = 2;
constexpr int32_t kListedKind = 3;
// The prerequisite of the quests a new role is given when it is made.
constexpr int32_t kGivenAtCreation = 0;
// The player count of the listed quests' day: 1 once every one of them is handed in today, else 0
// (the quest window's fetch button, 10232).
constexpr int32_t kListedDoneCount = 28;
// The sample's listed quests are of one star: their rewards are the quest table's, times one.
constexpr int32_t kListedQuality = 1;
constexpr int32_t kQualityTold = 1;


} // namespace

WorldQuests::WorldQuests(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleQuests>(*this);
    Answer(10702, nullptr, Needs::kRole, &WorldQuests::OnQuestList);
    Answer(10704, "SocketStruct091", Needs::kRole, [this](Request& r) { OnAcceptQuest(r, false); });
    Answer(10705, "SocketStruct091", Needs::kRole, [this](Request& r) { OnSubmitQuest(r, false, false); });
    Answer(10712, nullptr, Needs::kRole, &WorldQuests::OnListedQuests);
    Answer(10711, "SocketStruct091", Needs::kRole, [this](Request& r) { OnAcceptQuest(r, true); });
    Answer(10708, "SocketStruct091", Needs::kRole, [this](Request& r) { OnSubmitQuest(r, true, false); });
    Answer(10709, "SocketStruct091", Needs::kRole, &WorldQuests::OnDropListedQuest);
    Answer(10701, "SocketStruct002", Needs::kRole, &WorldQuests::OnListedQuestChoice);
    Answer(10710, "SocketStruct091", Needs::kRole, [this](Request& r) { OnSubmitQuest(r, true, true); });
}

// The talk view's choice on a listed quest (its second value, the choice, is one the sample's
// quests do not tell apart): an open quest is taken, a taken one handed in.
void WorldQuests::OnListedQuestChoice(Request& r)
{
    RoleRecord role;
    const QuestRule* quest = RequestedQuest(r, role);
    if (!quest)
        return;
    std::map<int32_t, QuestState> quests = m_Store.Quests(role.id);
    auto taken = quests.find(quest->id);
    bool open = taken == quests.end() || (taken->second.state == kSubmitted && taken->second.progress < Today());
    if (open)
        OnAcceptQuest(r, true);
    else
        OnSubmitQuest(r, true, false);
}

void WorldQuests::OnListedQuests(Request& r)
{
    std::map<int32_t, QuestState> quests = m_Store.Quests(r.session.roleId);
    SocketStruct255 listed;
    for (int32_t id : m_Tables.QuestIds())
        if (m_Tables.Quest(id)->kind == kListedKind)
        {
            StructItemCount* entry = listed.add_field1();
            entry->set_field1(id);
            entry->set_field2(RoleQuests::ListedQuestState(quests, id));
        }
    // The day's count comes first, so that the page the list refreshes reads it.
    Use<RoleQuests>().SendListedDayCount(r.session, quests);
    Send(r.session, 10704, listed);
    // Each listed quest's quality, as a refresh's answer, for the talk view's stars.
    for (const StructItemCount& entry : listed.field1())
    {
        StructQuestQuality quality;
        quality.set_field1(entry.field1());
        quality.set_field2(kListedQuality);
        quality.set_field3(kQualityTold);
        Send(r.session, 10708, quality);
    }
}

int32_t RoleQuests::ListedQuestState(const std::map<int32_t, QuestState>& quests, int32_t id)
{
    auto found = quests.find(id);
    if (found == quests.end())
        return kAcceptable;
    if (found->second.state == kInProgress || found->second.state == kDue)
        return found->second.state;
    return found->second.state == kSubmitted && found->second.progress >= Today() ? kSubmitted : kAcceptable;
}

void WorldQuests::SendListedDayCount(Session& to, const std::map<int32_t, QuestState>& quests)
{
    bool allHandedIn = true;
    for (int32_t id : m_Tables.QuestIds())
        allHandedIn = allHandedIn && (m_Tables.Quest(id)->kind != kListedKind || ListedQuestState(quests, id) == kSubmitted);
    SocketStruct107 count;
    count.set_field1(kListedDoneCount);
    count.set_field2(allHandedIn ? 1 : 0);
    m_Replies.Send(to, 10232, count);
}

void WorldQuests::SendQuestState(Session& to, int32_t quest, int32_t state)
{
    SocketStruct255 update;
    StructItemCount* entry = update.add_field1();
    entry->set_field1(quest);
    entry->set_field2(state);
    Send(to, 10706, update);
}

bool WorldQuests::PrerequisiteDone(const QuestRule& quest, const std::map<int32_t, QuestState>& quests) const
{
    if (quest.prerequisite <= 0)
        return true;
    auto done = quests.find(quest.prerequisite);
    return done != quests.end() && done->second.state == kSubmitted;
}

std::set<int32_t> WorldQuests::OfferedQuests(const RoleRecord& role, const std::map<int32_t, QuestState>& quests)
{
    std::set<int32_t> offered;
    for (int32_t id : m_Tables.QuestIds())
    {
        const QuestRule* quest = m_Tables.Quest(id);
        if (quest->kind == kListedKind || quests.count(id) || !PrerequisiteDone(*quest, quests))
            continue;
        bool met = true;
        for (const QuestCondition& requirement : quest->requirements)
            met = met && ConditionMet(role, requirement, QuestState{});
        if (met)
            offered.insert(id);
    }
    return offered;
}

void WorldQuests::FillQuestStates(const RoleRecord& role, google::protobuf::RepeatedPtrField<StructItemCount>& out)
{
    std::map<int32_t, QuestState> quests = m_Store.Quests(role.id);
    for (const auto& quest : quests)
    {
        StructItemCount* entry = out.Add();
        entry->set_field1(quest.first);
        entry->set_field2(quest.second.state);
    }
    for (int32_t id : OfferedQuests(role, quests))
    {
        StructItemCount* entry = out.Add();
        entry->set_field1(id);
        entry->set_field2(kAcceptable);
    }
}

void WorldQuests::OnQuestList(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    SocketStruct255 states;
    Use<RoleQuests>().FillQuestStates(role, *states.mutable_field1());
    Send(r.session, 10706, states);
}

const QuestRule* WorldQuests::RequestedQuest(Request& r, RoleRecord& role)
{
    // The quest id is the body's first value; the talk's choice request carries the choice second.
    int32_t id = r.body->GetDescriptor() == SocketStruct002::descriptor() ? static_cast<const SocketStruct002&>(*r.body).field1()
                                                                           : static_cast<const SocketStruct091&>(*r.body).field1();
    const QuestRule* quest = m_Tables.Quest(id);
    if (!quest)
    {
        Refuse(r.session, kCodeNotAvailable, "no quest " + std::to_string(id));
        return nullptr;
    }
    return LoadPlayingRole(r, role) ? quest : nullptr;
}

bool WorldQuests::GiveFirstQuests(const RoleRecord& role)
{
    for (int32_t id : m_Tables.QuestIds())
    {
        const QuestRule* quest = m_Tables.Quest(id);
        if (quest->prerequisite != kGivenAtCreation)
            continue;
        QuestState state{kInProgress, NowSeconds()};
        if (m_Settings.firstQuestsDone)
        {
            state.state = kSubmitted;
            if (!m_Store.SetQuest(role.id, id, state))
                return false;
            continue;
        }
        bool due = true;
        for (const QuestCondition& condition : quest->conditions)
            due = due && ConditionMet(role, condition, state);
        if (due)
            state.state = kDue;
        if (!m_Store.SetQuest(role.id, id, state) || !TrackQuestCounters(role.id, *quest))
            return false;
    }
    return true;
}

void WorldQuests::OnAcceptQuest(Request& r, bool listed)
{
    RoleRecord role;
    const QuestRule* quest = RequestedQuest(r, role);
    if (!quest)
        return;
    int32_t id = quest->id;
    if ((quest->kind == kListedKind) != listed)
    {
        Refuse(r.session, kCodeNotAvailable, "the quest " + std::to_string(id) + " is not of this list");
        return;
    }
    Transaction transaction(m_Db);
    std::map<int32_t, QuestState> quests = m_Store.Quests(role.id);
    auto taken = quests.find(id);
    bool again = listed && taken != quests.end() && taken->second.state == kSubmitted && taken->second.progress < Today();
    if (taken != quests.end() && !again)
    {
        Refuse(r.session, kCodeNotAvailable, "the quest " + std::to_string(id) + " was accepted already");
        return;
    }
    if (!Use<RoleQuests>().PrerequisiteDone(*quest, quests))
    {
        Refuse(r.session, kCodeNotAvailable, "the quest " + std::to_string(id) + " waits for " + std::to_string(quest->prerequisite));
        return;
    }
    for (const QuestCondition& requirement : quest->requirements)
        if (!Use<RoleQuests>().ConditionMet(role, requirement, QuestState{}))
        {
            Refuse(r.session, requirement.type == 1000 ? kCodeLevelTooLow
                              : requirement.type == kItemCondition ? kCodeMaterialsMissing
                                                                   : kCodeNotAvailable,
                   "the role does not meet the requirements of the quest " + std::to_string(id));
            return;
        }
    QuestState state{kInProgress, NowSeconds()};
    if (!m_Store.SetQuest(role.id, id, state) || !Use<RoleQuests>().TrackQuestCounters(role.id, *quest))
        return Refuse(r.session, kCodeNotAvailable, "the quest cannot be stored");
    // A quest whose conditions hold already (a talk with the giver, items in the bag) is due at once.
    bool met = true;
    for (const QuestCondition& condition : quest->conditions)
        met = met && Use<RoleQuests>().ConditionMet(role, condition, state);
    if (met)
        state.state = kDue;
    if ((met && !m_Store.SetQuest(role.id, id, state)) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the quest cannot be stored");
    Send(r.session, 10701, NumberMessage(id));
    SendQuestState(r.session, id, state.state);
}

void WorldQuests::OnSubmitQuest(Request& r, bool listed, bool rewardList)
{
    RoleRecord role;
    const QuestRule* quest = RequestedQuest(r, role);
    if (!quest)
        return;
    int32_t id = quest->id;
    Transaction transaction(m_Db);
    std::map<int32_t, QuestState> quests = m_Store.Quests(role.id);
    auto found = quests.find(id);
    if ((quest->kind == kListedKind) != listed || found == quests.end() ||
        (found->second.state != kInProgress && found->second.state != kDue))
    {
        Refuse(r.session, kCodeNotAvailable, "the quest " + std::to_string(id) + " is not in progress");
        return;
    }
    for (const QuestCondition& condition : quest->conditions)
        if (!Use<RoleQuests>().ConditionMet(role, condition, found->second))
        {
            Refuse(r.session, condition.type == kItemCondition ? kCodeMaterialsMissing : kCodeNotAvailable,
                   "the conditions of the quest " + std::to_string(id) + " are not met");
            return;
        }
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    for (const QuestCondition& condition : quest->conditions)
        if (condition.type == kItemCondition && !Use<RoleBag>().TakeItems(role.id, condition.target, condition.subKey, changes))
            return Refuse(r.session, kCodeMaterialsMissing, "the items of the quest cannot be taken");
    if (!Use<RoleBag>().ApplyRewards(role, quest->rewards, changes))
    {
        Refuse(r.session, kCodeBagFull, "the rewards of the quest " + std::to_string(id) + " do not fit in the bag");
        return;
    }
    // A submitted quest keeps the day it was handed in.
    if (!m_Store.SetQuest(role.id, id, QuestState{kSubmitted, Today()}) || !Use<RoleQuests>().ReleaseQuestCounters(role.id, *quest) ||
        !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the quest cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    if (listed)
        Use<RoleQuests>().SendListedDayCount(r.session, m_Store.Quests(role.id));
    Send(r.session, listed ? 10703 : 10702, NumberMessage(id));
    // A claim of the talk view is answered with the rewards it gave as well.
    if (rewardList)
    {
        StructRewardList rewards;
        for (const Reward& reward : quest->rewards)
            TownEvents::FillReward(reward, *rewards.add_field1());
        Send(r.session, 10710, rewards);
    }
    // The hand-in (and a level it gave) may open the next quests: they are offered with it.
    std::set<int32_t> offeredBefore = Use<RoleQuests>().OfferedQuests(before, quests);
    SocketStruct255 update;
    StructItemCount* handedIn = update.add_field1();
    handedIn->set_field1(id);
    handedIn->set_field2(kSubmitted);
    for (int32_t offered : Use<RoleQuests>().OfferedQuests(role, m_Store.Quests(role.id)))
        if (!offeredBefore.count(offered))
        {
            StructItemCount* entry = update.add_field1();
            entry->set_field1(offered);
            entry->set_field2(kAcceptable);
        }
    Send(r.session, 10706, update);
}

void WorldQuests::OnDropListedQuest(Request& r)
{
    RoleRecord role;
    const QuestRule* quest = RequestedQuest(r, role);
    if (!quest)
        return;
    int32_t id = quest->id;
    std::map<int32_t, QuestState> quests = m_Store.Quests(role.id);
    auto taken = quests.find(id);
    if (quest->kind != kListedKind || taken == quests.end() || (taken->second.state != kInProgress && taken->second.state != kDue))
        return Refuse(r.session, kCodeNotAvailable, "the listed quest " + std::to_string(id) + " is not in progress");
    Transaction transaction(m_Db);
    if (!m_Store.DropQuest(role.id, id) || !Use<RoleQuests>().ReleaseQuestCounters(role.id, *quest) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the quest cannot be stored");
    Send(r.session, 10709, NumberMessage(id));
    SendQuestState(r.session, id, 0);
}

} // namespace gameserver
