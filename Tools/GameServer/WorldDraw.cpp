/*
 * Answers the draw boards' requests: the entrance text, the choice of a kind, a board reset and
 * the paid draw itself. The first three read nothing but the request and the tables and store
 * nothing. A draw checks the chosen cards and the balance, then takes the price and gives the
 * items inside one transaction. Items and multipliers are drawn here on the server, and the client
 * learns them after the commit.
 */
#include "Tools/GameServer/WorldDraw.h"

#include <algorithm>
#include <set>

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// It is 64 bits wide to compare directly with the card numbers of the request.
constexpr int64_t kDrawBoardCards = 6;
// A card holds one item of its pool; the draw multiplies it: one in six doubles, one in six triples.
constexpr int32_t kCardCount = 1;
// Picking an index uniformly gives the odds, so a card yields (1+1+1+1+2+3)/6 = 1.5 items on
// average. Adding or removing an element changes the odds of the others too.
constexpr int32_t kCardMultipliers[] = {1, 1, 1, 1, 2, 3};
const char* const kEntranceInfoKey = "info";
const char* const kEntranceInfo = "Choose the cards; each one turned wins an item of their pool";

} // namespace

// The generator is held by reference, so it has to outlive this object, and draws made here
// advance it for its other users.
WorldDraw::WorldDraw(WorldContext& context, std::mt19937& draws)
    : WorldFamily(context), m_Draws(draws)
{
    Answer(12503, nullptr, Needs::kRole, &WorldDraw::OnDrawEntrance);
    Answer(12504, "SocketStruct091", Needs::kRole, &WorldDraw::OnDrawKindChoice);
    Answer(12501, "SocketStruct074", Needs::kRole, &WorldDraw::OnDrawCards);
    Answer(12502, "SocketStruct091", Needs::kRole, &WorldDraw::OnDrawBoardReset);
}

void WorldDraw::OnDrawEntrance(Request& r)
{
    SocketStruct325 info;
    StructStringKeyValue* pair = info.add_field1();
    pair->set_field1(kEntranceInfoKey);
    pair->set_field2(kEntranceInfo);
    Send(r.session, 12505, info);
}

void WorldDraw::OnDrawKindChoice(Request& r)
{
    int32_t kind = static_cast<const SocketStruct091&>(*r.body).field1();
    if (!m_Tables.Draws().Kind(kind))
        return Refuse(r.session, kCodeNotAvailable, "no draw kind " + std::to_string(kind));
    Send(r.session, 12504, NumberMessage(kind));
}

void WorldDraw::OnDrawBoardReset(Request& r)
{
    int32_t kind = static_cast<const SocketStruct091&>(*r.body).field1();
    if (!m_Tables.Draws().Kind(kind))
        return Refuse(r.session, kCodeNotAvailable, "no draw kind " + std::to_string(kind));
    m_Replies.SendFrame(r.session, 12503, std::string());
}

void WorldDraw::OnDrawCards(Request& r)
{
    const auto& body = static_cast<const SocketStruct074&>(*r.body);
    const DrawKindRule* rule = m_Tables.Draws().Kind(body.field1());
    if (!rule)
        return Refuse(r.session, kCodeNotAvailable, "no draw kind " + std::to_string(body.field1()));
    // The set removes duplicates and sorts. Cards {3, 3} shrink to one against a field size of 2
    // and are refused, while {2, 5} pass. Being sorted, its first and last elements are enough to
    // check the range, and the empty test must come before they are read.
    std::set<int64_t> cards(body.field2().begin(), body.field2().end());
    if (cards.empty() || cards.size() != static_cast<size_t>(body.field2_size()) || *cards.begin() < 1 ||
        *cards.rbegin() > kDrawBoardCards)
        return Refuse(r.session, kCodeNotAvailable, "a draw needs distinct cards of 1 to " + std::to_string(kDrawBoardCards));
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int64_t price = cards.size() == 1 ? rule->singlePrice : rule->allPrice;
    // This is a reference into the role, so taking the price from it changes the record that
    // SaveRole stores. The copy for SendRewarded therefore has to be made before the subtraction.
    int64_t& balance = rule->diamonds ? role.diamonds : role.gold;
    if (balance < price)
        return Refuse(r.session, rule->diamonds ? kCodeShortDiamonds : kCodeShortGold,
                      "the draw costs " + std::to_string(price) + (rule->diamonds ? " diamonds" : " gold") + ", the role has " +
                          std::to_string(balance));
    Transaction transaction(m_Db);
    RoleRecord before = role;
    balance -= price;
    std::vector<ItemChange> changes;
    S2CStructEggItemCounts result;
    for (int64_t card : cards)
    {
        // Both bounds of the distribution are inclusive, hence the size less one, which requires a
        // pool with at least one item. Cards draw independently, so one item can come up several
        // times.
        int32_t item = rule->pool[std::uniform_int_distribution<size_t>(0, rule->pool.size() - 1)(m_Draws)];
        int32_t multiplier = kCardMultipliers[std::uniform_int_distribution<size_t>(0, std::size(kCardMultipliers) - 1)(m_Draws)];
        // When a later card does not fit, the return skips the commit for the price and the
        // earlier cards as well.
        if (!Use<RoleBag>().GiveItems(role.id, item, kCardCount * multiplier, changes))
            return Refuse(r.session, kCodeBagFull, "the drawn items do not fit the bag");
        // The card's own count and its multiplier apart: the board shows each once.
        StructEggItemCount* entry = result.add_field1();
        entry->set_field1(static_cast<int32_t>(card));
        entry->set_field2(item);
        entry->set_field3(kCardCount);
        entry->set_field4(multiplier);
    }
    // The count badge shows how many cards the draw turned.
    result.set_field2(static_cast<int32_t>(cards.size()));
    if (!m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the draw cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 12502, result);
}

} // namespace gameserver
