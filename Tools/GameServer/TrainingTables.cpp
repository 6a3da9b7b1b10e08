/*
 * Reads training_stage.txt into a map by id and refuses the whole table for one unusable stage.
 * The map sorts by id, so the first stage is the one with the smallest id, wherever its row
 * stands.
 */
#include "Tools/GameServer/TrainingTables.h"

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

bool TrainingTables::Load(const std::string& folder, std::string& error)
{
    TextTable stages;
    if (!stages.Load(folder + "/training_stage.txt", error))
        return false;
    if (!stages.RequireColumns("training_stage", {"costitem", "costamount", "points", "required"}, error))
        return false;
    for (int32_t id : stages.Ids())
    {
        // The values follow the order of TrainingStage's fields. A blank amount, points or
        // required cell reads as 0 and fails the check below.
        TrainingStage stage{id, stages.Int(id, "costitem"), stages.Int(id, "costamount"), stages.Int(id, "points"),
                            stages.Int(id, "required")};
        // A stage that gives no points, or wants none, could never be finished or would finish by itself.
        if (stage.costAmount <= 0 || stage.pointsPerTraining <= 0 || stage.requiredPoints <= 0)
        {
            error = "the training stage " + std::to_string(id) + " needs a cost, points per training and required points above 0";
            return false;
        }
        m_Stages[id] = stage;
    }
    // FirstStage dereferences the map's first element, so it may be called only after a Load that
    // got past this check.
    if (m_Stages.empty())
    {
        error = "the table training_stage has no stage";
        return false;
    }
    return true;
}

const TrainingStage* TrainingTables::Stage(int32_t id) const
{
    return FindValue(m_Stages, id);
}

} // namespace gameserver
