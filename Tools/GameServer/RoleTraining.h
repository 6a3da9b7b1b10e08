#pragma once
// A role's training as the other families reach it: its training read and told, the stage's cost
// item known, and an item's use that trains.

#include <cstdint>

#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

struct Request;
class Session;

class RoleTraining
{
public:
    // The role training: using the stage's cost item pays the stage's cost in items for its points
    // (answered by 12703); the confirmation (12702) takes a role whose points finish the stage to
    // the next.
    virtual void Train(Request& r) = 0;
    // The role's training (the first stage from no points when it has not trained); refused (false)
    // when unreadable.
    virtual bool LoadTraining(Session& session, TrainingRecord& training) = 0;
    virtual void SendTraining(Session& to) = 0;
    // Whether the item pays for the role's training at its present stage.
    virtual bool IsTrainingCost(int64_t role, int32_t item) = 0;

protected:
    ~RoleTraining() = default;
};

} // namespace gameserver
