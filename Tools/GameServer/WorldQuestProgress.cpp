// Quest progress: the counters of places reached, counted pairs and monsters defeated, kept per
// role while a quest counts them, moved by the events the battle side and the town report; a quest
// whose conditions are all met becomes due to hand in, and an online client hears both.
#include "Tools/GameServer/WorldQuests.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The counters of all time are kept under their kind plus this.
constexpr int32_t kLifetimeOffset = 100000;

} // namespace

bool IsCountedQuestKind(int32_t type)
{
    return type == QuestEvent::kPlaceReached || type == QuestEvent::kPair || type == QuestEvent::kMonstersDefeated;
}

QuestCounterKey QuestCounterOf(int32_t type, int32_t target, int32_t subKey)
{
    // Only a pair tells its counters apart by the sub-key; the others keep their required count there.
    return QuestCounterKey{type, target, type == QuestEvent::kPair ? subKey : 0};
}

QuestCounterKey LifetimeCounterOf(int32_t type, int32_t target, int32_t subKey)
{
    QuestCounterKey key = QuestCounterOf(type, target, subKey);
    key.type += kLifetimeOffset;
    return key;
}

bool IsLifetimeCounter(const QuestCounterKey& key) { return key.type >= kLifetimeOffset; }

bool WorldQuests::AchievementReached(const RoleRecord& role, const QuestCondition& c)
{
    if (!IsCountedQuestKind(c.type))
        return ConditionMet(role, c, QuestState{});
    int64_t count = m_Store.QuestCount(role.id, LifetimeCounterOf(c.type, c.target, c.subKey));
    return c.type == QuestEvent::kMonstersDefeated ? count >= c.subKey : count > 0;
}

void RoleQuests::FillQuestCounter(const QuestCounter& counter, SocketStruct100& out)
{
    // A pair carries its sub-key in the first value and its count in the second.
    out.set_field1(counter.key.type);
    out.set_field2(counter.key.target);
    bool pair = counter.key.type == QuestEvent::kPair;
    out.set_field3(static_cast<int32_t>(pair ? counter.key.subKey : counter.count));
    out.set_field4(static_cast<int32_t>(pair ? counter.count : 0));
}

bool WorldQuests::TrackQuestCounters(int64_t roleId, const QuestRule& quest)
{
    for (const QuestCondition& c : quest.conditions)
        // A fresh hunt counts from nothing; a place once reached or a pair once counted stays.
        if (IsCountedQuestKind(c.type) &&
            !m_Store.TrackQuestCounter(roleId, QuestCounterOf(c.type, c.target, c.subKey), c.type == QuestEvent::kMonstersDefeated))
            return false;
    return true;
}

bool WorldQuests::ReleaseQuestCounters(int64_t roleId, const QuestRule& quest)
{
    std::set<QuestCounterKey> held;
    for (const auto& other : m_Store.Quests(roleId))
    {
        const QuestRule* rule = m_Tables.Quest(other.first);
        if (rule && rule->id != quest.id && (other.second.state == kInProgress || other.second.state == kDue))
            for (const QuestCondition& c : rule->conditions)
                held.insert(QuestCounterOf(c.type, c.target, c.subKey));
    }
    for (const QuestCondition& c : quest.conditions)
    {
        QuestCounterKey key = QuestCounterOf(c.type, c.target, c.subKey);
        if (IsCountedQuestKind(c.type) && !held.count(key) && !m_Store.DropQuestCounter(roleId, key))
            return false;
    }
    return true;
}

bool WorldQuests::RecordQuestProgress(int64_t roleId, const QuestEvent& event)
{
    if (!IsCountedQuestKind(event.kind) || event.amount <= 0)
    {
        LogWarningString("game server: quest progress of kind " + std::to_string(event.kind) + " and amount " +
                         std::to_string(event.amount) + " for role " + std::to_string(roleId) + " is not counted");
        return false;
    }
    QuestCounterKey key = QuestCounterOf(event.kind, event.target, event.subKey);
    RoleRecord role;
    Transaction transaction(m_Db);
    bool counted = false;
    QuestCounterKey lifetime = LifetimeCounterOf(event.kind, event.target, event.subKey);
    bool kept = false;
    if (!transaction.Began() || !m_Store.LoadRole(roleId, role) || !m_Store.TrackQuestCounter(roleId, lifetime, false) ||
        !m_Store.AddQuestCount(roleId, lifetime, event.amount, kept) || !m_Store.AddQuestCount(roleId, key, event.amount, counted))
    {
        LogWarningString("game server: the quest progress of role " + std::to_string(roleId) + " cannot be stored");
        return false;
    }
    auto online = [this, roleId] { return m_Sessions.Where([roleId](const Session& s) { return s.roleId == roleId; }); };
    // The counters of all time move the achievements, whether or not a quest counts the event.
    if (!counted)
    {
        if (!transaction.Commit())
            return false;
        for (Session* to : online())
            Use<RoleRewards>().SendAchievementChanges(*to);
        return true;
    }
    std::vector<int32_t> due;
    for (const auto& quest : m_Store.Quests(roleId))
    {
        const QuestRule* rule = m_Tables.Quest(quest.first);
        if (!rule || quest.second.state != kInProgress)
            continue;
        bool counts = false, met = true;
        for (const QuestCondition& c : rule->conditions)
        {
            counts = counts || (IsCountedQuestKind(c.type) && QuestCounterOf(c.type, c.target, c.subKey) == key);
            met = met && ConditionMet(role, c, quest.second);
        }
        if (counts && met)
        {
            if (!m_Store.SetQuest(roleId, quest.first, QuestState{kDue, quest.second.progress}))
                return false;
            due.push_back(quest.first);
        }
    }
    QuestCounter now{key, m_Store.QuestCount(roleId, key)};
    if (!transaction.Commit())
    {
        LogWarningString("game server: the quest progress of role " + std::to_string(roleId) + " cannot be stored");
        return false;
    }
    for (Session* to : online())
    {
        Use<RoleRewards>().SendAchievementChanges(*to);
        SocketStruct197 counters;
        FillQuestCounter(now, *counters.add_field1());
        m_Replies.Send(*to, 10705, counters);
        if (due.empty())
            continue;
        SocketStruct255 states;
        for (int32_t quest : due)
        {
            StructItemCount* entry = states.add_field1();
            entry->set_field1(quest);
            entry->set_field2(kDue);
        }
        m_Replies.Send(*to, 10706, states);
    }
    return true;
}

bool WorldQuests::ConditionMet(const RoleRecord& role, const QuestCondition& c, const QuestState& state)
{
    switch (c.type)
    {
    case -1: return true;
    // The turn-in is the talk with the quest's giver.
    case 10: return true;
    case 1000: return role.level >= c.target;
    case 4000: return Use<RoleBag>().HeldCount(role.id, c.target) >= c.subKey;
    case 5000: return NowSeconds() - state.progress > c.target;
    case QuestEvent::kPlaceReached:
    case QuestEvent::kPair: return m_Store.QuestCount(role.id, QuestCounterOf(c.type, c.target, c.subKey)) > 0;
    case QuestEvent::kMonstersDefeated: return m_Store.QuestCount(role.id, QuestCounterOf(c.type, c.target, c.subKey)) >= c.subKey;
    default: return false;  // the kinds of progress no event of this server counts
    }
}

} // namespace gameserver
