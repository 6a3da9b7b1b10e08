#pragma once
// A role's quests as the other families reach them: the quests offered and their states, the
// conditions met, the progress counted and the counters kept.

#include <cstdint>
#include <map>
#include <set>

#include <google/protobuf/repeated_field.h>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct100;
class StructItemCount;
}

namespace gameserver
{

class Session;

// What the battle side or the town saw that quests count: a place reached, a counted pair (a copy
// cleared, a mark found) or monsters of a kind defeated.
struct QuestEvent
{
    enum Kind : int32_t
    {
        kPlaceReached = 30,
        kPair = 2000,
        kMonstersDefeated = 3000
    };
    int32_t kind = kMonstersDefeated;
    int32_t target = 0;  // the place, the pair's first key or the monster
    int32_t subKey = 0;  // the pair's second key
    int32_t amount = 1;  // how many (monsters)

    static QuestEvent PlaceReached(int32_t place) { return QuestEvent{kPlaceReached, place, 0, 1}; }
    static QuestEvent Pair(int32_t target, int32_t subKey) { return QuestEvent{kPair, target, subKey, 1}; }
    // A copy's stage cleared: the pair (stage, 1).
    static QuestEvent StageCleared(int32_t stage) { return Pair(stage, 1); }
    static QuestEvent MonstersDefeated(int32_t monster, int32_t count) { return QuestEvent{kMonstersDefeated, monster, 0, count}; }
};

// Whether quests count conditions of the type, and the counter a condition or an event of it moves.
bool IsCountedQuestKind(int32_t type);
QuestCounterKey QuestCounterOf(int32_t type, int32_t target, int32_t subKey);
// The role's counter of all time for the same kind and target, which the achievements read.
QuestCounterKey LifetimeCounterOf(int32_t type, int32_t target, int32_t subKey);
bool IsLifetimeCounter(const QuestCounterKey& key);

class RoleQuests
{
public:
    virtual bool PrerequisiteDone(const QuestRule& quest, const std::map<int32_t, QuestState>& quests) const = 0;
    // The quests of the book (not listed) the role may accept now: not taken, the prerequisite
    // handed in and the requirements met.
    virtual std::set<int32_t> OfferedQuests(const RoleRecord& role, const std::map<int32_t, QuestState>& quests) = 0;
    // The role's quest states as the client keeps them: the stored ones and the offered ones.
    virtual void FillQuestStates(const RoleRecord& role, google::protobuf::RepeatedPtrField<socket_struct::StructItemCount>& out) = 0;
    // A listed (daily) quest's state as its list tells it: handed in on an earlier day, it is open again.
    static int32_t ListedQuestState(const std::map<int32_t, QuestState>& quests, int32_t id);
    // The player count of the day's listed quests (10232): 1 once all are handed in today, else 0.
    virtual void SendListedDayCount(Session& to, const std::map<int32_t, QuestState>& quests) = 0;
    // A new role starts on the quests whose prerequisite is 0 (the first steps the guide leads it
    // through), due at once when their conditions are met already, or handed in already when the
    // settings say so. False when they cannot be stored.
    virtual bool GiveFirstQuests(const RoleRecord& role) = 0;
    virtual bool ConditionMet(const RoleRecord& role, const QuestCondition& c, const QuestState& state) = 0;
    // Counts the event for the role's open quests (only a counter that an accepted quest keeps
    // moves, beside the role's counter of all time); a quest whose conditions are all met becomes
    // due (state 4), and the role's client, when online, hears the new counts (10705) and states
    // (10706). Runs its own transaction, so call it after the caller's has ended. False when the
    // event is not of a counted kind, its amount is not positive or it cannot be stored.
    virtual bool RecordQuestProgress(int64_t roleId, const QuestEvent& event) = 0;
    // Quest progress.
    // An achievement's condition: the counted kinds by the role's counters of all time.
    virtual bool AchievementReached(const RoleRecord& role, const QuestCondition& c) = 0;
    // Quest progress counters: kept from the acceptance, let go at the hand-in unless another open
    // quest counts them too.
    virtual bool TrackQuestCounters(int64_t roleId, const QuestRule& quest) = 0;
    virtual bool ReleaseQuestCounters(int64_t roleId, const QuestRule& quest) = 0;
    static void FillQuestCounter(const QuestCounter& counter, socket_struct::SocketStruct100& out);

protected:
    ~RoleQuests() = default;
};

} // namespace gameserver
