#pragma once
// The union draw: members stake contribution points to take one of its three seats; when the third
// seat is taken the server draws one winner among them, who takes the pot and a purse of gold. The
// members with the draw panel open hear the seats change, each player of a draw hears its result,
// and the draws held are kept as the union's history.

#include "Tools/GameServer/WorldFamily.h"

namespace socket_struct
{
class S2CStructUnionDrawHistory;
class SocketStruct082;
}

namespace gameserver
{

class WorldUnionDraw : public WorldFamily
{
public:
    WorldUnionDraw(WorldContext& context, std::mt19937& draws);

private:
    void OnUnionDrawState(Request& r);
    void OnUnionDrawHistory(Request& r);
    void OnUnionDrawJoin(Request& r);
    void OnUnionDrawLeave(Request& r);

    // The seats are full: one of them wins the pot and the gold; the seats are emptied.
    void HoldUnionDraw(int64_t unionId, const std::vector<int64_t>& seats);
    void TellDrawViewers(int64_t unionId, int32_t id, const google::protobuf::Message& body);
    socket_struct::SocketStruct082 DrawSeats(int64_t unionId);
    socket_struct::S2CStructUnionDrawHistory DrawHistory(int64_t unionId);

    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
