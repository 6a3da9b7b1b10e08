#pragma once
// The role training's stages from the sample's table: what one training costs (an amount of an
// item), the points it gives and the points that finish the stage.

#include <cstdint>
#include <map>
#include <string>

namespace gameserver
{

struct TrainingStage
{
    int32_t id = 0;
    int32_t costItem = 0;
    int32_t costAmount = 0;
    int32_t pointsPerTraining = 0;
    int32_t requiredPoints = 0;
};

class TrainingTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    // nullptr for a stage the table does not hold; the stage after the last is such a one.
    const TrainingStage* Stage(int32_t id) const;
    int32_t FirstStage() const { return m_Stages.begin()->first; }

private:
    std::map<int32_t, TrainingStage> m_Stages;
};

} // namespace gameserver
