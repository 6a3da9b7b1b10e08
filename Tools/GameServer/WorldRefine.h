#pragma once
// The workbench's refine: a refine stone from the main bag set into an open refine slot of a worn
// item, and taken out again. A role opens one refine slot and one more for every ten levels, up to
// six. A stone of quality 4 to 6 carries three attribute lines, of which its quality less three are
// open; the others stay closed. A reroll draws new values for the open lines (locked ones keep
// theirs) and the draw waits beside the kept values until the player keeps it. The first rerolls of
// a day are free; after them a reroll costs refine material and gold, or diamonds and gold when the
// bag holds too little material, more for every locked line.

#include "Tools/GameServer/RoleRefine.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldRefine : public WorldFamily, public RoleRefine
{
public:
    WorldRefine(WorldContext& context, std::mt19937& draws);

    int32_t RefineMaterialHeld(int64_t role) override;
    void SendRefineStock(Session& to) override;
    void SendOpenRefineSlots(Session& to, int32_t level) override;
    void FillRefineSlots(int64_t item, socket_struct::SocketStruct094& entry) override;

private:
    void OnSetRefineStone(Request& r);
    void OnTakeRefineStone(Request& r);
    void OnLockRefineLine(Request& r);
    void OnReroll(Request& r);
    void OnKeepReroll(Request& r);
    void SendRefineSlot(Session& to, int32_t id, const ItemRecord& equipment);

    // Draws a value of the quality's ranges into the line's waiting values; false without ranges.
    bool DrawRefineLine(int32_t quality, RefineLine& line);

    // The role's item and its refine slot of the number; refused when either is missing.
    bool FindRefined(Request& r, int64_t uid, int32_t number, ItemRecord& equipment, RefineSlot& slot);

    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
