#pragma once
// A reward the server gives: experience, gold, an item (its id, the amount its count), diamonds or
// honour.

#include <cstdint>

namespace gameserver
{

enum class RewardKind
{
    kExperience = 1,
    kGold = 2,
    kItem = 3,
    kDiamonds = 4,
    kHonour = 5
};

struct Reward
{
    RewardKind kind = RewardKind::kGold;
    int32_t itemId = 0;  // kItem
    int64_t amount = 0;
};

} // namespace gameserver
