#pragma once
// Duels on the union war field: both duellists' scenes loaded (11112, or 20104 for a scene loaded
// again) begin the fight (20106), their battle events are relayed as in a room (the challenger
// hosts), and a duellist's report (20105) names the winner. The server checks it: the winner is a
// duellist whose fall no relayed event told, the loser's gauge is not below zero, and the fight
// lasted at least the least time of a room's battle. The first plausible report closes the duel: the
// winner gets the land's honour and a union point, its side a point in the war, once; a later report
// naming the other duellist is refused. Leaving, disconnecting or starting another battle forfeits
// the duel.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldDuels : public WorldFamily
{
public:
    WorldDuels(WorldContext& context, World& world, serverkit::Transcript* const& transcript);

private:
    void OnDuelResume(Request& r);
    void OnDuelReport(Request& r);

    serverkit::Transcript* const& m_Transcript;  // the world's, as it is set now
};

} // namespace gameserver
