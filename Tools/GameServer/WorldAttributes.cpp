// The role's attribute record (10225): its strength from class and level, with the battle power of
// what it wears; in the enter-game snapshot, and sent anew whenever a new level or what the role
// wears changes it (wearing, taking off, enhancing).
#include "Tools/GameServer/WorldItems.h"

#include "Runtime/Utilities/Log.h"

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/RoleStrength.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

void WorldItems::FillAttributes(const RoleRecord& role, SocketStruct088& out)
{
    FillAttributeRecord(StrengthOf(role.roleClass, role.level), out);
    int64_t power = out.field17();
    for (const ItemRecord& item : m_Store.Items(role.id))
    {
        const ItemRule* rule = m_Tables.Item(item.item);
        if (rule && BagOf(item.position) == kEquippedBag)
            power += rule->worth;
    }
    out.set_field17(power);
}

bool WorldItems::FillStoredAttributes(int64_t roleId, SocketStruct088& out)
{
    RoleRecord role;
    if (!m_Store.LoadRole(roleId, role))
    {
        LogWarningString("game server: the role " + std::to_string(roleId) + " cannot be read for its power");
        return false;
    }
    FillAttributes(role, out);
    return true;
}

void WorldItems::SendAttributes(Session& to, const RoleRecord& role)
{
    SocketStruct088 record;
    FillAttributes(role, record);
    m_Replies.Send(to, 10225, record);
}

} // namespace gameserver
