// The server's timers: the friend gifts of a day lapse at their day's end, and the server notices
// are announced to everyone online at their intervals. A timed reward that comes due is not told:
// the client shows its due list as received, so it is told only once claimed.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/FriendGifts.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/RoleTimedTask.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/UnionWars.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kSystemChannel = 0;

} // namespace

void World::Tick(int64_t now)
{
    m_Faces.Get<RoleEnergy>().TellEnergyRefills(now);
    m_Faces.Get<RoleTimedTask>().TellTimedTaskProgress(now);
    m_Faces.Get<FriendGifts>().ClearLapsedFriendGifts(now);
    m_Faces.Get<UnionWars>().AdvanceWars(now);
    for (const ServerNoticeRule& notice : m_Tables.ServerNotices())
    {
        auto due = m_NoticeDue.find(notice.id);
        if (due == m_NoticeDue.end())
        {
            m_NoticeDue[notice.id] = now + notice.seconds;
            continue;
        }
        if (due->second > now)
            continue;
        due->second = now + notice.seconds;
        SocketStruct213 line;
        line.set_field2(notice.text);
        line.set_field7(kSystemChannel);
        for (Session* to : m_Sessions.Where([](const Session& s) { return s.Playing(); }))
            m_Replies.Send(*to, 10114, line);
    }
    m_Db.EndReads();
}

} // namespace gameserver
