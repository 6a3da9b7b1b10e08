// The ranking boards from the stored roles of the role's server, as one text: "place,name,value"
// entries joined by ";". The level board is kept; battle power, copy stars and challenge wins are
// not stored by this server, so their boards are refused.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kLevelBoard = 1;

} // namespace

void World::RouteRankings()
{
    // The board request travels under 12401 with the ranking's id.
    Answer(12401, "SocketStruct091", Needs::kRole, &World::OnRankingBoard);
}

void World::OnRankingBoard(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const RankingRule* rule = m_Tables.Ranking(id);
    if (!rule || rule->kind != kLevelBoard)
    {
        Refuse(r.session, kCodeNotAvailable, "no kept ranking board " + std::to_string(id));
        return;
    }
    std::string text;
    int32_t place = 0;
    for (const RoleRecord& role : m_Store.RolesByLevel(r.session.server, rule->size))
    {
        if (++place > 1)
            text += ";";
        text += std::to_string(place) + "," + role.name + "," + std::to_string(role.level);
    }
    SocketStruct056 board;
    board.set_field1(text);
    Send(r.session, 12401, board);
}

} // namespace gameserver
