#pragma once
// A dungeon room's battle: the members' loaded scenes, the area steps (the room goes on to an area
// once every member standing has reached it), their events relayed under the ownership rule, the
// end the host reports held until the server has judged the host's result, then told to the other
// members, the host's departure that leaves the battle without its monsters' mover, and each
// member's own result checked and rewarded once.

#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/RoomBattles.h"
#include "Tools/GameServer/WorldFamily.h"

namespace serverkit
{
struct BattleEvent;
}

namespace gameserver
{

class WorldRoomBattle : public WorldFamily, public RoomBattles
{
public:
    WorldRoomBattle(WorldContext& context, DungeonRooms& rooms, serverkit::Transcript* const& transcript);

    void TellHostGone(DungeonRoom& room) override;
    std::vector<Session*> RoomFighters(const DungeonRoom& room) override;
    void EndRoomBattleWhenSettled(DungeonRoom& room) override;

private:
    void OnRoomLoaded(Request& r);
    void OnRoomResult(Request& r);
    int32_t RoomMinSeconds(const DungeonRoom& room, int32_t stage) const;

    // Why the host's win of the room cannot stand ("" when it can): the kills its end told and the
    // room's reach over the time.
    std::string RoomWinRefusal(const DungeonRoom& room, const DungeonRule& dungeon, int64_t elapsedMs);
    void OnRoomAreaReached(Request& r);
    void OnBattleEvent(Request& r);

    // Why a member's battle event may not be relayed ("" when it may).
    std::string RoomEventRefusal(const DungeonRoom& room, const Session& sender, const serverkit::BattleEvent& event);

    // The room goes on to the area once every member standing has reached it.
    void TryAdvanceRoomArea(DungeonRoom& room, int32_t area, int32_t scene);

    // The host's result judged: the other members stop and hear the end with that outcome.
    void TellRoomEnd(DungeonRoom& room, bool won);

    DungeonRooms& m_Rooms;
    serverkit::Transcript* const& m_Transcript;  // the world's, as it is set now
};

} // namespace gameserver
