// The role's attribute record (10225): sent on entering the game and whenever what the role wears
// changes it (wearing, taking off, enhancing).
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Each level is worth this much battle power before the worn items add theirs.
constexpr int64_t kPowerPerLevel = 10;

} // namespace

void World::FillAttributes(const RoleRecord& role, SocketStruct088& out)
{
    int64_t power = kPowerPerLevel * role.level;
    for (const ItemRecord& item : m_Store.Items(role.id))
    {
        const ItemRule* rule = m_Tables.Item(item.item);
        if (rule && BagOf(item.position) == kEquippedBag)
            power += rule->worth;
    }
    out.set_field17(power);
}

void World::SendAttributes(Session& to, const RoleRecord& role)
{
    SocketStruct088 record;
    FillAttributes(role, record);
    Send(to, 10225, record);
}

} // namespace gameserver
