#pragma once
// The draw boards: the entrance's information (12503 to 12505), a kind's choice (12504), the cards
// drawn (12501 to 12502) and a board turned face down again (12502 to 12503), which the board asks
// for once no card is left to turn. A board has six cards; each card drawn holds an item of the
// kind's pool by the server's draw, now and then two or three of it. One card costs the kind's
// single price, several at once its price for every card left.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldDraw : public WorldFamily
{
public:
    WorldDraw(WorldContext& context, std::mt19937& draws);

private:
    void OnDrawEntrance(Request& r);
    void OnDrawKindChoice(Request& r);
    void OnDrawCards(Request& r);
    void OnDrawBoardReset(Request& r);

    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
