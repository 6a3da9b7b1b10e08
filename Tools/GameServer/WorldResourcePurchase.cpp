#include "Tools/GameServer/WorldResourcePurchase.h"

#include <iterator>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kGoldPurchase = 1;
constexpr int32_t kDiamondPurchase = 2;
constexpr int32_t kGoldPurchaseId = 10501;
constexpr int32_t kDiamondPurchaseId = 10502;
// Keyed by the kind, counted by the day; a kind of claim of its own (the claims of one kind share
// their rows by key, and the event entries' keys are no concern of this one).
constexpr int32_t kResourcePurchaseClaim = 144;
constexpr int32_t kPurchasesADay = 20;
// The multiplier of a purchase by the draw: seven in ten plain, two doubled, one tripled.
constexpr int32_t kPurchaseMultipliers[] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 3};

// The honour of the day's n-th paid purchase of a kind, from 0.
int64_t TierPrice(int64_t n)
{
    if (n < 0)
        return 0;
    if (n < 5)
        return 2 * (n + 1);
    if (n < 50)
        return 10;
    if (n < 100)
        return 20;
    if (n < 150)
        return 40;
    if (n < 200)
        return 100;
    return 200;
}

} // namespace

WorldResourcePurchase::WorldResourcePurchase(WorldContext& context, std::mt19937& draws)
    : WorldFamily(context), m_Draws(draws)
{
    Offer<ResourcePurchases>(*this);
    Answer(kGoldPurchaseId, "SocketStruct091", Needs::kRole, [this](Request& r) { OnResourcePurchase(r, kGoldPurchase); });
    Answer(kDiamondPurchaseId, "SocketStruct091", Needs::kRole, [this](Request& r) { OnResourcePurchase(r, kDiamondPurchase); });
}

// The day's limit and the purchases of both kinds; this server grants no free purchases.
void WorldResourcePurchase::FillPurchaseCounts(int64_t role, S2CStructStatusValues& out)
{
    int64_t today = Today();
    out.set_field1(kPurchasesADay);
    out.set_field2(static_cast<int32_t>(m_Store.Claims(role, kResourcePurchaseClaim, kGoldPurchase, today)));
    out.set_field3(static_cast<int32_t>(m_Store.Claims(role, kResourcePurchaseClaim, kDiamondPurchase, today)));
    out.set_field6(0);
    out.set_field7(0);
}

void WorldResourcePurchase::SendPurchaseCounts(Session& to)
{
    S2CStructStatusValues counts;
    FillPurchaseCounts(to.roleId, counts);
    m_Replies.Send(to, kGoldPurchaseId, counts);
}

void WorldResourcePurchase::OnResourcePurchase(Request& r, int32_t kind)
{
    int32_t count = static_cast<const SocketStruct091&>(*r.body).field1();
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int64_t bought = m_Store.Claims(role.id, kResourcePurchaseClaim, kind, Today());
    if (count < 1 || bought + count > kPurchasesADay)
        return Refuse(r.session, kCodeDailyLimit, "the role " + std::to_string(role.id) + " has " + std::to_string(kPurchasesADay - bought) +
                                                      " purchases of kind " + std::to_string(kind) + " left today, not " + std::to_string(count));
    int64_t amount = m_Tables.PurchaseAmount(kind, role.level);
    if (amount <= 0)
        return Refuse(r.session, kCodeNotAvailable,
                      "a purchase of kind " + std::to_string(kind) + " gives nothing at level " + std::to_string(role.level));
    int64_t price = 0;
    for (int64_t n = bought; n < bought + count; ++n)
        price += TierPrice(n);
    if (role.honour < price)
        return Refuse(r.session, kCodeShortHonour, std::to_string(count) + " purchases cost " + std::to_string(price) + " honour");

    RoleRecord before = role;
    role.honour -= price;
    S2CStructStatusValues answer;
    int64_t& balance = kind == kGoldPurchase ? role.gold : role.diamonds;
    Transaction transaction(m_Db);
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t multiplier = kPurchaseMultipliers[std::uniform_int_distribution<size_t>(0, std::size(kPurchaseMultipliers) - 1)(m_Draws)];
        SocketStruct112* result = answer.add_field5();
        result->set_field1(static_cast<int32_t>(amount * multiplier));
        result->set_field2(multiplier);
        balance += amount * multiplier;
        if (!m_Store.AddClaim(role.id, kResourcePurchaseClaim, kind, Today()))
            return Refuse(r.session, kCodeNotAvailable, "the purchase cannot be stored");
    }
    if (!m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the purchase cannot be stored");
    Use<ResourcePurchases>().FillPurchaseCounts(role.id, answer);
    // The count bought, in the field the client reads for the request's kind.
    if (kind == kGoldPurchase)
        answer.set_field4(count);
    else
        answer.set_field8(count);
    Send(r.session, kind == kGoldPurchase ? kGoldPurchaseId : kDiamondPurchaseId, answer);
    Use<RoleBag>().SendRoleValues(r.session, before, role);
}

} // namespace gameserver
