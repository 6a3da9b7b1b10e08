// The pending notice: a notice for a role reaches its client at once when it plays (11209), and
// otherwise waits in the world file until the role next enters the game. The client holds one
// notice at a time, so the notices that waited arrive as one, a line each.
#include "Tools/GameServer/WorldNotices.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

WorldNotices::WorldNotices(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleNotices>(*this);
}

void WorldNotices::SendNotice(Session& to, const NoticeRecord& notice)
{
    S2CStructPendingNotice message;
    message.set_field1(notice.text);
    message.set_field2(notice.first);
    message.set_field3(notice.second);
    m_Replies.Send(to, 11209, message);
}

bool WorldNotices::PostNotice(int64_t roleId, const NoticeRecord& notice)
{
    std::vector<Session*> online = m_Sessions.Where([roleId](const Session& s) { return s.roleId == roleId; });
    for (Session* to : online)
        SendNotice(*to, notice);
    if (!online.empty())
        return true;
    if (m_Store.AddNotice(roleId, notice))
        return true;
    LogWarningString("game server: a notice for role " + std::to_string(roleId) + " cannot be stored");
    return false;
}

void WorldNotices::DeliverNotices(Session& to)
{
    std::vector<NoticeRecord> waiting = m_Store.Notices(to.roleId);
    if (waiting.empty())
        return;
    NoticeRecord joined = waiting.back();
    joined.text.clear();
    for (const NoticeRecord& notice : waiting)
        joined.text += (joined.text.empty() ? "" : "\n") + notice.text;
    if (!m_Store.DropNotices(to.roleId))
        return LogWarningString("game server: the notices of role " + std::to_string(to.roleId) + " cannot be let go");
    SendNotice(to, joined);
}

} // namespace gameserver
