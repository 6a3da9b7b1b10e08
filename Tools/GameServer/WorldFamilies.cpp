#include "Tools/GameServer/WorldFamilies.h"

#include "Tools/GameServer/WorldActivity.h"
#include "Tools/GameServer/WorldBagCells.h"
#include "Tools/GameServer/WorldBonuses.h"
#include "Tools/GameServer/WorldChallenges.h"
#include "Tools/GameServer/WorldCopies.h"
#include "Tools/GameServer/WorldDiscountSale.h"
#include "Tools/GameServer/WorldDraw.h"
#include "Tools/GameServer/WorldDuels.h"
#include "Tools/GameServer/WorldEnergy.h"
#include "Tools/GameServer/WorldEvents.h"
#include "Tools/GameServer/WorldFriendGifts.h"
#include "Tools/GameServer/WorldFriendRewards.h"
#include "Tools/GameServer/WorldGrants.h"
#include "Tools/GameServer/WorldGrowth.h"
#include "Tools/GameServer/WorldItems.h"
#include "Tools/GameServer/WorldLevelPanel.h"
#include "Tools/GameServer/WorldQuests.h"
#include "Tools/GameServer/WorldRankings.h"
#include "Tools/GameServer/WorldRefine.h"
#include "Tools/GameServer/WorldResourcePurchase.h"
#include "Tools/GameServer/WorldRewards.h"
#include "Tools/GameServer/WorldRoomBattle.h"
#include "Tools/GameServer/WorldRooms.h"
#include "Tools/GameServer/WorldShop.h"
#include "Tools/GameServer/WorldSignIn.h"
#include "Tools/GameServer/WorldSocial.h"
#include "Tools/GameServer/WorldStageWalk.h"
#include "Tools/GameServer/WorldStagedGift.h"
#include "Tools/GameServer/WorldStorage.h"
#include "Tools/GameServer/WorldStorageRewards.h"
#include "Tools/GameServer/WorldStageEntries.h"
#include "Tools/GameServer/WorldSweeps.h"
#include "Tools/GameServer/WorldTeamHall.h"
#include "Tools/GameServer/WorldTimedTasks.h"
#include "Tools/GameServer/WorldTraining.h"
#include "Tools/GameServer/WorldUnionDraw.h"
#include "Tools/GameServer/WorldUnionLands.h"
#include "Tools/GameServer/WorldUnionSkills.h"
#include "Tools/GameServer/WorldUnionWar.h"
#include "Tools/GameServer/WorldUnions.h"
#include "Tools/GameServer/WorldUpgrades.h"
#include "Tools/GameServer/WorldWorkbench.h"

namespace gameserver
{

namespace
{

template <class... Families>
std::vector<std::unique_ptr<WorldFamily>> Make(World& world)
{
    std::vector<std::unique_ptr<WorldFamily>> families;
    (families.push_back(std::make_unique<Families>(world)), ...);
    return families;
}

} // namespace

std::vector<std::unique_ptr<WorldFamily>> MakeWorldFamilies(World& world)
{
    return Make<WorldActivity,
                WorldBagCells,
                WorldBonuses,
                WorldChallenges,
                WorldCopies,
                WorldDiscountSale,
                WorldDraw,
                WorldDuels,
                WorldEnergy,
                WorldEvents,
                WorldFriendGifts,
                WorldFriendRewards,
                WorldGrants,
                WorldGrowth,
                WorldItems,
                WorldLevelPanel,
                WorldQuests,
                WorldRankings,
                WorldRefine,
                WorldResourcePurchase,
                WorldRewards,
                WorldRoomBattle,
                WorldRooms,
                WorldShop,
                WorldSignIn,
                WorldSocial,
                WorldStageEntries,
                WorldStageWalk,
                WorldStagedGift,
                WorldStorage,
                WorldStorageRewards,
                WorldSweeps,
                WorldTeamHall,
                WorldTimedTasks,
                WorldTraining,
                WorldUnionDraw,
                WorldUnionLands,
                WorldUnionSkills,
                WorldUnionWar,
                WorldUnions,
                WorldUpgrades,
                WorldWorkbench>(world);
}

} // namespace gameserver
