#pragma once
// The role training: the stage a role has reached and the points it gathered there (12701, told
// on entering the game and asked for by the client). Using the stage's cost item trains the role:
// it pays the stage's cost amount of that item for the stage's points (answered by 12703 with 0,
// the points gained). The client confirms a gain (12702): when the points finish the stage and a
// next one follows, the role moves to it (12702 with 1); otherwise the training is told as it stands.

#include "Tools/GameServer/RoleTraining.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldTraining : public WorldFamily, public RoleTraining
{
public:
    explicit WorldTraining(WorldContext& context);

    void Train(Request& r) override;
    bool LoadTraining(Session& session, TrainingRecord& training) override;
    void SendTraining(Session& to) override;
    bool IsTrainingCost(int64_t role, int32_t item) override;

private:
    void OnTrainingConfirm(Request& r);
};

} // namespace gameserver
