#pragma once
// The duels on the war field as the other families reach them: the duel a session fights, its
// scenes loaded or left, and a duel forfeited, closed or called off.

#include <cstdint>

#include "Tools/GameServer/DungeonRooms.h"

namespace gameserver
{

struct Request;
class Session;

class WarDuels
{
public:
    // Duels on the war field: both scenes loaded, the result reported and checked, the duel closed.
    virtual void OnDuelLoaded(Request& r) = 0;
    virtual void OnDuelLeave(Request& r) = 0;
    // The duel the session fights, nullptr when none.
    virtual DungeonRoom* DuelOf(const Session& session) = 0;
    // Leaving a duel: the other duellist wins once the duel began, else it is called off.
    virtual void ForfeitDuel(DungeonRoom& duel, Session& leaver) = 0;
    // The winner rewarded (its honour, its side's point) and both duellists told and taken from the
    // field; the leaver is the session that forfeited, when it did. False when it cannot be stored.
    virtual bool CloseDuel(DungeonRoom& duel, int64_t winner, Session* leaver) = 0;
    // No winner: both duellists return to the union scene (20108).
    virtual void CallOffDuel(DungeonRoom& duel, Session* leaver) = 0;

protected:
    ~WarDuels() = default;
};

} // namespace gameserver
