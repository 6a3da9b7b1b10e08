#pragma once
// Duels on the union war field: both duellists' scenes loaded (11112, or 20104 for a scene loaded
// again) begin the fight (20106), their battle events are relayed as in a room (the challenger
// hosts), and a duellist's report (20105) names the winner. The server checks it: the winner is a
// duellist whose fall no relayed event told, the loser's gauge is not below zero, and the fight
// lasted at least the least time of a room's battle. The first plausible report closes the duel: the
// winner gets the land's honour and a union point, its side a point in the war, once; a later report
// naming the other duellist is refused. Leaving, disconnecting or starting another battle forfeits
// the duel.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/WarDuels.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldDuels : public WorldFamily, public WarDuels
{
public:
    WorldDuels(WorldContext& context, serverkit::Transcript* const& transcript, BattleStore& battles, DungeonRooms& rooms, std::map<int32_t, WarField>& warFields);

    void OnDuelLoaded(Request& r) override;
    void OnDuelLeave(Request& r) override;
    DungeonRoom* DuelOf(const Session& session) override;
    void ForfeitDuel(DungeonRoom& duel, Session& leaver) override;
    bool CloseDuel(DungeonRoom& duel, int64_t winner, Session* leaver) override;
    void CallOffDuel(DungeonRoom& duel, Session* leaver) override;

private:
    void OnDuelResume(Request& r);
    void OnDuelReport(Request& r);

    serverkit::Transcript* const& m_Transcript;  // the world's, as it is set now

    std::vector<Session*> ReleaseDuellists(DungeonRoom& duel, Session* leaver);
    BattleStore& m_Battles;
    DungeonRooms& m_Rooms;
    std::map<int32_t, WarField>& m_WarFields;  // land -> its field
};

} // namespace gameserver
