#pragma once
// The ranking boards from the stored roles of the role's server. The ranking board screen asks for a
// ranking type's boards: the players' type (1) holds the kept boards, each a category with its
// column headers and its page, the asking role's own placing first. The level board is kept;
// battle power, copy stars and challenge wins are not stored by this server, so the other types are
// refused. The board's opening (22001) is answered with the players' boards, so that it opens on them.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldRankings : public WorldFamily
{
public:
    explicit WorldRankings(WorldContext& context);

private:
    void OnRankingBoard(Request& r);
    void OnBoardOpened(Request& r);
    void SendBoards(Request& r, int32_t type);
};

} // namespace gameserver
