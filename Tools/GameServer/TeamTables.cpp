/*
 * Fills the stages and the reward cards from two text tables and answers lookups from them. The
 * stages go in first, because each reward's stage is checked through Stage while the rewards are
 * read. Stages stay in file order, which decides between overlapping level ranges, while rewards
 * lie in a map and come out by ascending id. The pointers handed out lead into these containers,
 * so they must not outlive the tables.
 */
#include "Tools/GameServer/TeamTables.h"

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool TeamTables::Load(const std::string& folder, std::string& error)
{
    TextTable stages, rewards;
    if (!stages.Load(folder + "/team_stage.txt", error) || !rewards.Load(folder + "/team_reward.txt", error) ||
        !stages.RequireColumns("team_stage", {"unlocked", "low", "high"}, error) ||
        !rewards.RequireColumns("team_reward", {"stage", "kind", "item", "amount", "weight"}, error))
        return false;
    // A blank cell reads as 0, so a stage with nothing under "unlocked" stays closed.
    for (int32_t id : stages.Ids())
        m_Stages.push_back(TeamStageRule{id, stages.Int(id, "unlocked") != 0, stages.Int(id, "low"), stages.Int(id, "high")});
    for (int32_t id : rewards.Ids())
    {
        TeamRewardRule rule;
        rule.id = id;
        rule.stage = rewards.Int(id, "stage");
        rule.kind = rewards.Int(id, "kind");
        rule.item = rewards.Int(id, "item");
        rule.amount = rewards.Int(id, "amount");
        rule.weight = rewards.Int(id, "weight");
        // A blank kind, amount or weight reads as 0; for amount and weight that is refused
        // outright, as a card of weight 0 could not be drawn by weight.
        if (rule.kind < static_cast<int32_t>(RewardKind::kExperience) || rule.kind > static_cast<int32_t>(RewardKind::kDiamonds) ||
            rule.amount <= 0 || rule.weight <= 0 || !Stage(rule.stage))
        {
            error = "the team reward " + std::to_string(id) + " has no stage, kind, amount or weight it can use";
            return false;
        }
        m_Rewards[id] = rule;
    }
    return true;
}

const TeamStageRule* TeamTables::Stage(int32_t id) const
{
    return FindBy(m_Stages, &TeamStageRule::id, id);
}

const TeamStageRule* TeamTables::StageForLevel(int32_t level) const
{
    // Both bounds count: with opened stages of 1 to 10 and 10 to 20, level 10 gets the one that
    // stands first in the file.
    for (const TeamStageRule& stage : m_Stages)
        if (stage.unlocked && stage.lowLevel <= level && level <= stage.highLevel)
            return &stage;
    return nullptr;
}

std::vector<const TeamRewardRule*> TeamTables::Rewards(int32_t stage) const
{
    std::vector<const TeamRewardRule*> found;
    for (const auto& entry : m_Rewards)
        if (entry.second.stage == stage)
            found.push_back(&entry.second);
    return found;
}

const TeamRewardRule* TeamTables::Reward(int32_t id) const
{
    return FindValue(m_Rewards, id);
}

} // namespace gameserver
