/*
 * Builds the families at start-up and hands them to the caller as owners, giving each the shared
 * context and, where it needs more, parts of the world's state. The families then register routes
 * and faces that point back at them, so the list built here decides which requests are answered.
 * They reach one another through those faces while a request runs, not through this list. A new
 * family needs its include and one line in the function.
 */
#include "Tools/GameServer/WorldFamilies.h"

#include "Tools/GameServer/FriendGifts.h"
#include "Tools/GameServer/FriendRewards.h"
#include "Tools/GameServer/LevelPanel.h"
#include "Tools/GameServer/StagedGift.h"
#include "Tools/GameServer/TeamHall.h"
#include "Tools/GameServer/UnionLands.h"
#include "Tools/GameServer/UnionSkills.h"
#include "Tools/GameServer/Workbench.h"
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
#include "Tools/GameServer/WorldNotices.h"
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

// The caller has to keep the returned vector for as long as requests may arrive: the routes
// capture a family's bare pointer, the faces store another, and WorldFamily's own destructor
// withdraws neither. The context and the objects that state refers to must outlive the families
// too.
std::vector<std::unique_ptr<WorldFamily>> MakeWorldFamilies(WorldContext& context, const WorldFamilyState& state)
{
    // Each family lives on the heap, so when the vector grows or is returned only the owning
    // pointers move, and the addresses given to routes and faces stay right.
    std::vector<std::unique_ptr<WorldFamily>> families;
    // The lines may stand in any order as long as no constructor calls Use: faces are offered in
    // constructors, as WorldFriendGifts does, and looked up in handlers. A constructor that asked
    // for the face of a family made further down would abort the process.
    families.push_back(std::make_unique<WorldActivity>(context));
    families.push_back(std::make_unique<WorldBagCells>(context));
    families.push_back(std::make_unique<WorldBonuses>(context));
    // One battle store serves each line that names state.battles; a family given a store of its
    // own would not find what the others keep there.
    families.push_back(std::make_unique<WorldChallenges>(context, state.battles));
    families.push_back(std::make_unique<WorldCopies>(context, state.battles, state.draws));
    families.push_back(std::make_unique<WorldDiscountSale>(context));
    // The draws are one generator shared by reference, so each number a family takes moves the
    // sequence on for the others too.
    families.push_back(std::make_unique<WorldDraw>(context, state.draws));
    // state.transcript refers to the world's pointer itself, so a constructor that keeps the
    // reference sees a transcript set later, while one that copies the pointer stays with the
    // value of start-up.
    families.push_back(std::make_unique<WorldDuels>(context, state.transcript, state.battles, state.rooms, state.warFields));
    families.push_back(std::make_unique<WorldEnergy>(context));
    families.push_back(std::make_unique<WorldEvents>(context));
    families.push_back(std::make_unique<WorldFriendGifts>(context));
    families.push_back(std::make_unique<WorldFriendRewards>(context));
    // The context alone is enough here: the claims are in the store and the grant rules in the
    // tables, both reached through it.
    families.push_back(std::make_unique<WorldGrants>(context));
    families.push_back(std::make_unique<WorldGrowth>(context, state.draws));
    families.push_back(std::make_unique<WorldItems>(context));
    families.push_back(std::make_unique<WorldLevelPanel>(context));
    families.push_back(std::make_unique<WorldNotices>(context));
    families.push_back(std::make_unique<WorldQuests>(context));
    families.push_back(std::make_unique<WorldRankings>(context));
    families.push_back(std::make_unique<WorldRefine>(context, state.draws));
    families.push_back(std::make_unique<WorldResourcePurchase>(context, state.draws));
    families.push_back(std::make_unique<WorldRewards>(context));
    families.push_back(std::make_unique<WorldRoomBattle>(context, state.rooms, state.transcript));
    families.push_back(std::make_unique<WorldRooms>(context, state.battles, state.rooms));
    families.push_back(std::make_unique<WorldShop>(context));
    families.push_back(std::make_unique<WorldSignIn>(context));
    // The map of war fields is shared, not copied, so a field one family adds or erases is changed
    // for the others as well.
    families.push_back(std::make_unique<WorldSocial>(context, state.warFields));
    families.push_back(std::make_unique<WorldStageEntries>(context, state.battles));
    families.push_back(std::make_unique<WorldStageWalk>(context, state.battles));
    families.push_back(std::make_unique<WorldStagedGift>(context));
    families.push_back(std::make_unique<WorldStorage>(context));
    families.push_back(std::make_unique<WorldStorageRewards>(context));
    families.push_back(std::make_unique<WorldSweeps>(context, state.battles));
    families.push_back(std::make_unique<WorldTeamHall>(context, state.battles, state.rooms, state.draws));
    families.push_back(std::make_unique<WorldTimedTasks>(context));
    families.push_back(std::make_unique<WorldTraining>(context));
    families.push_back(std::make_unique<WorldUnionDraw>(context, state.draws));
    families.push_back(std::make_unique<WorldUnionLands>(context, state.warFields));
    families.push_back(std::make_unique<WorldUnionSkills>(context));
    families.push_back(std::make_unique<WorldUnionWar>(context, state.battles, state.rooms, state.warFields));
    families.push_back(std::make_unique<WorldUnions>(context));
    families.push_back(std::make_unique<WorldUpgrades>(context));
    families.push_back(std::make_unique<WorldWorkbench>(context));
    return families;
}

} // namespace gameserver
