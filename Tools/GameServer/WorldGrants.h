#pragma once
// The grants every role holds until it claims them, asked for with 10504: those by id (10504, each
// the grant's id and the amount of its reward), by text key (12102, each the key's number and its
// reward's amount) and by a pair of keys (20400, each the first and the second key). A claim gives
// the grant's reward once: by id (10505, answered by 10505 with the id and the rewards), by key
// (12102 with the key's text, answered by the keyed grants left) and by pair (23000 with the second
// key, then the first, answered by 20401 in the same order with the rewards). A gift code (12101)
// is redeemed once per role, answered by 12101 with its rewards, each as (kind << 32 | item, amount).

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldGrants : public WorldFamily
{
public:
    explicit WorldGrants(WorldContext& context);

private:
    void OnGrantList(Request& r);
    void OnIdGrantClaim(Request& r);
    void OnKeyedGrantClaim(Request& r);
    void OnPairGrantClaim(Request& r);
    void OnGiftCode(Request& r);

    // The grants of the form the role has not claimed, in the order of their ids.
    std::vector<const GrantRule*> HeldGrants(int64_t roleId, GrantForm form);

    // The list of the held grants of the form under the message id (the three lists share one shape).
    void SendHeldGrants(Session& to, int32_t id, GrantForm form);

    // Gives the grant of the form to the requesting role once; false (refused) when there is no
    // such grant, it was claimed or its reward does not fit.
    bool ClaimGrant(Request& r, const GrantRule* grant, GrantForm form, const std::string& which);
};

} // namespace gameserver
