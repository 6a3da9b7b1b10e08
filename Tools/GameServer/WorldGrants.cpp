/*
 * Hands out one-time grants and gift codes, each remembered as a claim of the role on day 0, so it
 * does not come back with a new day. Grants come in three forms, by id, by key and by pair, and
 * each form has its own request and reply, while ClaimGrant does the shared checking. Gift codes
 * follow the same path with their own claim kind and result codes. In both cases RoleRewards gets
 * the open transaction, and the success reply is sent only after it returns true.
 */
#include "Tools/GameServer/WorldGrants.h"

#include <cerrno>
#include <cstdlib>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The three forms share this kind and are keyed by grant id alone, so an id names one grant across
// all forms.
constexpr int32_t kGrantClaim = 141;
constexpr int32_t kGiftCodeClaim = 142;
constexpr int kRewardKindShift = 32;

// The grant id a keyed grant's text names; 0 for a text that is not a decimal id.
int32_t KeyedGrantId(const std::string& key)
{
    char* end = nullptr;
    // strtol sets errno only on failure, so a value left from an earlier call would otherwise
    // reject a good key.
    errno = 0;
    long parsed = std::strtol(key.c_str(), &end, 10);
    // "12" gives 12; "12a" stops before the end, "-3" is not positive and "99999999999" exceeds 32
    // bits, so these give 0.
    if (key.empty() || *end != '\0' || errno != 0 || parsed <= 0 || parsed > INT32_MAX)
        return 0;
    return static_cast<int32_t>(parsed);
}

} // namespace

WorldGrants::WorldGrants(WorldContext& context) : WorldFamily(context)
{
    // The list request names no contract, and OnGrantList does not read a body.
    Answer(10504, nullptr, Needs::kRole, &WorldGrants::OnGrantList);
    Answer(10505, "SocketStruct091", Needs::kRole, &WorldGrants::OnIdGrantClaim);
    Answer(12102, "SocketStruct089", Needs::kRole, &WorldGrants::OnKeyedGrantClaim);
    Answer(23000, "SocketStruct076", Needs::kRole, &WorldGrants::OnPairGrantClaim);
    Answer(12101, "SocketStruct089", Needs::kRole, &WorldGrants::OnGiftCode);
}

// Held means only that the form matches and the role has no claim yet. The pointers lead into the
// tables and are not owned.
std::vector<const GrantRule*> WorldGrants::HeldGrants(int64_t roleId, GrantForm form)
{
    std::vector<const GrantRule*> held;
    for (const auto& entry : m_Tables.Events().Grants())
        if (entry.second.form == form && m_Store.Claims(roleId, kGrantClaim, entry.first, 0) == 0)
            held.push_back(&entry.second);
    return held;
}

void WorldGrants::SendHeldGrants(Session& to, int32_t id, GrantForm form)
{
    SocketStruct321 list;
    for (const GrantRule* grant : HeldGrants(to.roleId, form))
    {
        StructKeyValue* shown = list.add_field1();
        shown->set_field1(grant->id);
        // A pair grant shows its second key, which the client must send back to claim it; the
        // other forms show the reward's amount.
        shown->set_field2(form == GrantForm::kByPair ? grant->secondKey : grant->reward.amount);
    }
    Send(to, id, list);
}

void WorldGrants::OnGrantList(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    // One request is answered by three lists, each under its own id, and a list is sent even when
    // it is empty.
    SendHeldGrants(r.session, 10504, GrantForm::kById);
    SendHeldGrants(r.session, 12102, GrantForm::kByKey);
    SendHeldGrants(r.session, 20400, GrantForm::kByPair);
}

bool WorldGrants::ClaimGrant(Request& r, const GrantRule* grant, GrantForm form, const std::string& which)
{
    RoleRecord role;
    // A grant of another form is refused like a missing one, so a keyed grant cannot be claimed by
    // sending its id to 10505.
    if (!grant || grant->form != form)
    {
        Refuse(r.session, kCodeNotAvailable, "no grant " + which);
        return false;
    }
    if (!LoadPlayingRole(r, role))
        return false;
    Transaction transaction(m_Db);
    if (m_Store.Claims(role.id, kGrantClaim, grant->id, 0) > 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the grant " + which + " was claimed already");
        return false;
    }
    // The transaction goes over uncommitted, with the same kind, key and day as the lookup above.
    // The callers add no refusal of their own when this returns false.
    return Use<RoleRewards>().GrantClaim(r, role, {grant->reward}, kGrantClaim, grant->id, 0, transaction);
}

void WorldGrants::OnIdGrantClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const GrantRule* grant = m_Tables.Events().Grant(id);
    if (!ClaimGrant(r, grant, GrantForm::kById, std::to_string(id)))
        return;
    SocketStruct322 claimed;
    claimed.set_field1(id);
    // The grant is not null here, since ClaimGrant returns true only for one that was found.
    TownEvents::FillReward(grant->reward, *claimed.add_field2());
    Send(r.session, 10505, claimed);
}

void WorldGrants::OnKeyedGrantClaim(Request& r)
{
    const std::string& key = static_cast<const SocketStruct089&>(*r.body).field1();
    int32_t id = KeyedGrantId(key);
    if (!ClaimGrant(r, m_Tables.Events().Grant(id), GrantForm::kByKey, "by the key \"" + key + "\""))
        return;
    // The reply is the list of keyed grants still open; the one just claimed drops out through its
    // stored claim.
    SendHeldGrants(r.session, 12102, GrantForm::kByKey);
}

void WorldGrants::OnPairGrantClaim(Request& r)
{
    const auto& body = static_cast<const SocketStruct076&>(*r.body);
    // The grant's id is the second field, not the first. Grant 7 with second key 3 is claimed by
    // the fields 3 and 7; with 4 and 7 it is refused as "7/4".
    int32_t second = body.field1(), first = body.field2();
    const GrantRule* grant = m_Tables.Events().Grant(first);
    if (grant && grant->secondKey != second)
        grant = nullptr;
    if (!ClaimGrant(r, grant, GrantForm::kByPair, std::to_string(first) + "/" + std::to_string(second)))
        return;
    SocketStruct334 claimed;
    claimed.set_field1(second);
    claimed.set_field2(first);
    TownEvents::FillReward(grant->reward, *claimed.add_field3());
    Send(r.session, 20401, claimed);
}

void WorldGrants::OnGiftCode(Request& r)
{
    const std::string& code = static_cast<const SocketStruct089&>(*r.body).field1();
    const GiftCodeRule* rule = m_Tables.Events().GiftCode(code);
    RoleRecord role;
    if (!rule)
        return Refuse(r.session, kCodeNoSuchGiftCode, "no gift code of that text");
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    // The claim is keyed by the rule's id, not by the text, and belongs to the role, so another
    // role may still redeem the same code.
    if (m_Store.Claims(role.id, kGiftCodeClaim, rule->id, 0) > 0)
        return Refuse(r.session, kCodeGiftCodeRedeemed, "the gift code " + std::to_string(rule->id) + " was redeemed already");
    if (!Use<RoleRewards>().GrantClaim(r, role, rule->rewards, kGiftCodeClaim, rule->id, 0, transaction))
        return;
    SocketStruct247 redeemed;
    for (const Reward& reward : rule->rewards)
    {
        StructKeyValue* shown = redeemed.add_field1();
        int64_t item = reward.kind == RewardKind::kItem ? reward.itemId : 0;
        // The kind fills the high 32 bits and the item id the low ones, 0 for other kinds. Were
        // the item kind numbered 2, item 1001 would go out as 8589935593.
        shown->set_field1(static_cast<int64_t>(reward.kind) << kRewardKindShift | item);
        shown->set_field2(reward.amount);
    }
    Send(r.session, 12101, redeemed);
}

} // namespace gameserver
