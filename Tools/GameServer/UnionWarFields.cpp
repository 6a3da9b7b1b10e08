/*
 * Works out a war field's sides, time left and leader from the numbers the field itself holds.
 */
#include "Tools/GameServer/UnionWarFields.h"

#include <algorithm>

namespace gameserver
{

int WarField::SideFor(int64_t unionId)
{
    // The union's own side is sought before a free one, so a union entering again keeps its side
    // instead of taking the second.
    for (int side = 0; side < 2; ++side)
        if (sides[side] == unionId)
            return side;
    for (int side = 0; side < 2; ++side)
        if (sides[side] == 0)
        {
            sides[side] = unionId;
            return side;
        }
    return -1;
}

int64_t WarField::SecondsLeft(int64_t now) const { return std::max<int64_t>(0, phaseEndsAt - now); }

int64_t WarField::Leader() const
{
    if (scores[0] == scores[1])
        return 0;
    return scores[0] > scores[1] ? sides[0] : sides[1];
}

int32_t WarField::LeaderScore() const { return std::max(scores[0], scores[1]); }

} // namespace gameserver
