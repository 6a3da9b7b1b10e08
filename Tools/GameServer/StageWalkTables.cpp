/*
 * Reads stage_walk.txt into a list and answers lookups by scanning it. The list keeps the order of
 * the file's rows, and After relies on that order, not on the ids: with rows 7, 3, 9 the stage
 * after 7 is 3.
 */
#include "Tools/GameServer/StageWalkTables.h"

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool StageWalkTables::Load(const std::string& folder, std::string& error)
{
    TextTable walk;
    if (!walk.Load(folder + "/stage_walk.txt", error))
        return false;
    if (!walk.RequireColumns("stage_walk", {"path"}, error))
        return false;
    for (int32_t id : walk.Ids())
    {
        // The path is its cells joined by commas.
        std::string path = walk.Text(id, "path");
        // The cells are the commas plus one: "a,b,c" gives 3, a lone "a" gives 1 and an empty path
        // 0, and the last two are refused below.
        int32_t steps = path.empty() ? 0 : 1;
        for (char c : path)
            steps += c == ',' ? 1 : 0;
        if (steps < 2)
        {
            error = "the stage walk's stage " + std::to_string(id) + " has a path of fewer than two steps";
            return false;
        }
        m_Stages.push_back(StageWalkStage{id, steps});
    }
    if (m_Stages.empty())
    {
        error = "the table stage_walk has no stage";
        return false;
    }
    return true;
}

const StageWalkStage* StageWalkTables::Stage(int32_t id) const
{
    return FindBy(m_Stages, &StageWalkStage::id, id);
}

const StageWalkStage* StageWalkTables::After(int32_t id) const
{
    // Testing i + 1 leaves the last stage without a follower, and an empty list doesn't wrap
    // around as size() - 1 would.
    for (size_t i = 0; i + 1 < m_Stages.size(); ++i)
        if (m_Stages[i].id == id)
            return &m_Stages[i + 1];
    return nullptr;
}

} // namespace gameserver
