#pragma once
// The stage walk's stages from the sample's table, in walking order: each stage's id and the number
// of steps its path takes.

#include <cstdint>
#include <string>
#include <vector>

namespace gameserver
{

struct StageWalkStage
{
    int32_t id = 0;
    int32_t steps = 0;  // the cells of the path; the marker stands on one of them
};

class StageWalkTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    const std::vector<StageWalkStage>& Stages() const { return m_Stages; }
    const StageWalkStage* Stage(int32_t id) const;
    // The stage after the given one; nullptr after the last.
    const StageWalkStage* After(int32_t id) const;

private:
    std::vector<StageWalkStage> m_Stages;
};

} // namespace gameserver
