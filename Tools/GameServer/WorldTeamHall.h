#pragma once
// The team hall: its rooms (create, list, join, quick join, kick, move, ready, leave), the day's
// attempts and their purchase, the team battle begun by the leader with the members' events relayed
// as a dungeon room's, each member's result checked against the team's reach and its reward card.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/TeamHall.h"
#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class StructBattleRoomPlayer;
}

namespace gameserver
{

class WorldTeamHall : public WorldFamily, public TeamHall
{
public:
    WorldTeamHall(WorldContext& context, BattleStore& battles, DungeonRooms& rooms, std::mt19937& draws);

    void TellTeamDeparture(DungeonRoom& room, Session& leaver, bool wasLeader, bool inBattle) override;

private:
    // The team hall: its rooms, the day's attempts and their purchase, the team battle and its card.
    void OnTeamHallInfo(Request& r);
    void OnTeamRoomList(Request& r);
    void OnTeamRoomCreate(Request& r);
    void OnTeamRoomJoin(Request& r);
    void OnTeamQuickJoin(Request& r);
    void OnTeamKick(Request& r);
    void OnTeamMove(Request& r);
    void OnTeamReady(Request& r, bool ready);
    void OnTeamStart(Request& r);
    void OnTeamLoaded(Request& r);
    void OnTeamLeave(Request& r);
    void OnTeamResult(Request& r);
    void OnTeamCard(Request& r);
    void OnTeamBuyAttempt(Request& r);
    int32_t TeamAttemptsLeft(int64_t role);

    // The hall's counts (attempts left, bought today) as the client keeps them.
    void SendTeamCounts(Session& to);
    void SendTeamRoomList(Session& to);

    // Whether the role may enter a team room now; refuses (and false) when not.
    bool MayEnterTeamRoom(Session& session);
    void JoinTeamRoom(Session& session, DungeonRoom& room);

    // The room's members as the team room messages list them, each with its member record.
    void FillTeamMembers(const DungeonRoom& room, google::protobuf::RepeatedPtrField<socket_struct::StructBattleRoomPlayer>& out);

    // The team room's members hear the whole room (11104).
    void SendTeamRoom(const DungeonRoom& room);

    // The team room the session is in, not yet fighting unless started is set; nullptr (refused) if not.
    DungeonRoom* RequestedTeamRoom(Request& r, bool started);

    BattleStore& m_Battles;
    DungeonRooms& m_Rooms;
    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
