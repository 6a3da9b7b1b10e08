#include "Tools/GameServer/WorldBagCells.h"

#include <algorithm>

#include "Tools/GameServer/BagLayout.h"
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

// A bag whose cells are bought: the cells it starts with and the most it gets, the highest price
// of a cell, the message that answers with the new size, the player count of the cells bought,
// the refusal once all are bought, and the cell's name in the log.
struct CellOffer
{
    int32_t bag;
    int32_t startCells;
    int32_t mostCells;
    int32_t topPrice;
    int32_t sizeMessage;
    int32_t countKind;
    ResultCode completeCode;
    const char* what;
};

constexpr int32_t kCellUnitPrice = 2;
constexpr CellOffer kStorageCells{kStorageBag, 16, 20, 20, 10221, 4, kCodeStorageComplete, "storage slot"};
// The gem bag's top price is its last cell's: the client's offer shows (bought + 1) x 2 for each.
constexpr CellOffer kGemCells{kGemBag, kOtherBagSize, 32, (32 - kOtherBagSize) * kCellUnitPrice, 10802, 11, kCodeGemBagComplete, "gem bag cell"};
constexpr const CellOffer* kOffers[] = {&kStorageCells, &kGemCells};

const CellOffer* OfferOf(int32_t bag)
{
    for (const CellOffer* offer : kOffers)
        if (offer->bag == bag)
            return offer;
    return nullptr;
}

int32_t CellPrice(const CellOffer& offer, int32_t bought) { return std::min((bought + 1) * kCellUnitPrice, offer.topPrice); }

} // namespace

WorldBagCells::WorldBagCells(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleBagCells>(*this);
    Answer(10313, "SocketStruct091", Needs::kRole, &WorldBagCells::OnBuyStorageSlot);
    Answer(10802, "SocketStruct091", Needs::kRole, &WorldBagCells::OnBuyGemCell);
}

int32_t WorldBagCells::BagCells(int64_t role, int32_t bag)
{
    const CellOffer* offer = OfferOf(bag);
    return offer ? offer->startCells + m_Store.BoughtCells(role, bag) : BagSize(bag);
}

void WorldBagCells::SendBoughtCells(Session& to, int32_t countKind, int32_t bought)
{
    SocketStruct107 count;
    count.set_field1(countKind);
    count.set_field2(bought);
    m_Replies.Send(to, 10232, count);
}

// After the snapshot, which carries the bags' sizes: the cells bought of each bag that has any.
void WorldBagCells::SendBagCells(Session& to, int64_t role)
{
    for (const CellOffer* offer : kOffers)
    {
        int32_t bought = m_Store.BoughtCells(role, offer->bag);
        if (bought > 0)
            SendBoughtCells(to, offer->countKind, bought);
    }
}

void WorldBagCells::OnBuyStorageSlot(Request& r) { BuyCell(r, kStorageBag); }

void WorldBagCells::OnBuyGemCell(Request& r) { BuyCell(r, kGemBag); }

void WorldBagCells::BuyCell(Request& r, int32_t bag)
{
    const CellOffer& offer = *OfferOf(bag);
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    int32_t bought = m_Store.BoughtCells(role.id, bag);
    if (offer.startCells + bought >= offer.mostCells)
        return Refuse(r.session, offer.completeCode, std::string("no ") + offer.what + " is left to buy");
    int32_t price = CellPrice(offer, bought);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, std::string("a ") + offer.what + " costs " + std::to_string(price) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= price;
    if (!m_Store.SetBoughtCells(role.id, bag, bought + 1) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, std::string("the ") + offer.what + " cannot be stored");
    Send(r.session, offer.sizeMessage, NumberMessage(offer.startCells + bought + 1));
    Use<RoleBagCells>().SendBoughtCells(r.session, offer.countKind, bought + 1);
    Use<RoleBag>().SendRoleValues(r.session, before, role);
}

} // namespace gameserver
