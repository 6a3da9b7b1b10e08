#pragma once
// Quests: offered (state 2) while the prerequisite is done and the requirements are met, accepted
// then (their progress counters kept from then on; due at once when the conditions already hold),
// handed in when the conditions are met (the items they name are given up), rewarded from the
// quest table once. The listed quests (kind 3) have their own list and answers, and may be taken
// again the next day.

#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldQuests : public WorldFamily, public RoleQuests
{
public:
    explicit WorldQuests(WorldContext& context);

    bool PrerequisiteDone(const QuestRule& quest, const std::map<int32_t, QuestState>& quests) const override;
    std::set<int32_t> OfferedQuests(const RoleRecord& role, const std::map<int32_t, QuestState>& quests) override;
    void FillQuestStates(const RoleRecord& role, google::protobuf::RepeatedPtrField<socket_struct::StructItemCount>& out) override;
    void SendListedDayCount(Session& to, const std::map<int32_t, QuestState>& quests) override;
    bool GiveFirstQuests(const RoleRecord& role) override;
    bool ConditionMet(const RoleRecord& role, const QuestCondition& c, const QuestState& state) override;
    bool RecordQuestProgress(int64_t roleId, const QuestEvent& event) override;
    bool AchievementReached(const RoleRecord& role, const QuestCondition& c) override;
    bool TrackQuestCounters(int64_t roleId, const QuestRule& quest) override;
    bool ReleaseQuestCounters(int64_t roleId, const QuestRule& quest) override;

private:
    void OnQuestList(Request& r);
    void OnListedQuests(Request& r);
    void OnAcceptQuest(Request& r, bool listed);

    // rewardList: answered with the list of the rewards given as well (the talk view's claim).
    void OnSubmitQuest(Request& r, bool listed, bool rewardList);
    void OnListedQuestChoice(Request& r);

    // A listed quest in progress given up: it may be taken again, its counters let go.
    void OnDropListedQuest(Request& r);
    void SendQuestState(Session& to, int32_t quest, int32_t state);

    // The quest a request's first field names, with the requesting role; nullptr (refused) if
    // either is missing.
    const QuestRule* RequestedQuest(Request& r, RoleRecord& role);
};

} // namespace gameserver
