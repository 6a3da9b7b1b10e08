#include "Tools/GameServer/WorldContext.h"

#include <string>

#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/WorldReplies.h"
#include "Tools/GameServer/WorldRoutes.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

bool WorldContext::LoadPlayingRole(Request& r, RoleRecord& role) const
{
    if (store.LoadRole(r.session.roleId, role))
        return true;
    replies.Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(r.session.roleId) + " is gone");
    r.session.roleId = 0;
    return false;
}

} // namespace gameserver
