#pragma once
// The growth board: its state and stock purchase (11007 actions 1 and 2), a slot opened or raised
// (10101), an item of the stock placed in an idle slot (10204), its harvest by one of three options
// (10216), which starts the slot's cool-down, a cool-down hurried (11106) and the kind panel's offer
// page rolled or boosted to the top (11007 actions 3 and 4). Every answer is 10101: the whole board
// and the change the request made. Prices are in diamonds.

#include "Tools/GameServer/GrowthCounts.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

struct GrowthBoardState;
struct GrowthSlotState;

class WorldGrowth : public WorldFamily, public GrowthCounts
{
public:
    WorldGrowth(WorldContext& context, std::mt19937& draws);

    void AddGrowthCounts(int64_t roleId, socket_struct::SocketStruct130& counts) override;

private:
    void OnAction(Request& r);
    void OnOpenSlot(Request& r);
    void OnPlace(Request& r);
    void OnCollect(Request& r);
    void OnHurry(Request& r);

    void SendState(Request& r);
    void BuyStock(Request& r);
    void ChangePage(Request& r, int32_t mode, bool top);

    // The role and its board with finished cool-downs idle again; false (refused) when unreadable.
    bool Load(Request& r, RoleRecord& role, GrowthBoardState& board);
    // The same, and the board's slot of the index (0-8); null (refused) for any other index.
    GrowthSlotState* LoadSlot(Request& r, int32_t index, RoleRecord& role, GrowthBoardState& board);
    // Stores the role, the board and the day's claim (kind 0: none) in one transaction, then sends the
    // role's changed values and the board with its change; refused when it cannot be stored.
    void Commit(Request& r, const RoleRecord& before, const RoleRecord& role, const GrowthBoardState& board, int32_t claim,
                int32_t change, int32_t first = 0, int32_t kind = 0, int32_t value = 0);
    // Takes the price from the role's diamonds; refused (false) when they fall short.
    bool Pay(Request& r, RoleRecord& role, int64_t price, const std::string& what);

    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
