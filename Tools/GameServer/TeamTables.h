#pragma once
// The team battles of the hall from the sample's tables: the stages (opened or not, the levels each
// takes) and the reward cards a won battle of a stage draws from, each with its weight.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gameserver
{

struct TeamStageRule
{
    int32_t id = 0;
    bool unlocked = false;
    int32_t lowLevel = 0;
    int32_t highLevel = 0;
};

struct TeamRewardRule
{
    int32_t id = 0;
    int32_t stage = 0;
    int32_t kind = 0;  // a RewardKind: experience, gold, an item or diamonds
    int32_t item = 0;
    int64_t amount = 0;
    int32_t weight = 0;
};

class TeamTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    const TeamStageRule* Stage(int32_t id) const;
    // The first opened stage whose levels hold the level; nullptr when none does.
    const TeamStageRule* StageForLevel(int32_t level) const;
    // The reward cards of the stage, in table order.
    std::vector<const TeamRewardRule*> Rewards(int32_t stage) const;
    const TeamRewardRule* Reward(int32_t id) const;

private:
    std::vector<TeamStageRule> m_Stages;
    std::map<int32_t, TeamRewardRule> m_Rewards;
};

} // namespace gameserver
