// The server's timers: the timed rewards that come due while a role is online are told to it once
// a day each, the friend gifts of a day lapse at its end, and the server notices are announced to
// everyone online at their intervals.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int64_t kRewardCheckSeconds = 15;
constexpr int32_t kSystemChannel = 0;

} // namespace

void World::Tick(int64_t now)
{
    for (Session* session : m_Sessions.Where([this, now](const Session& s) {
             return m_Settings.timedRewardNotices && s.Playing() && s.rewardCheckAt <= now;
         }))
    {
        session->rewardCheckAt = now + kRewardCheckSeconds;
        if (session->rewardsToldDay != now / kDaySeconds)
        {
            session->rewardsToldDay = now / kDaySeconds;
            session->rewardsTold.clear();
        }
        SocketStruct081 due;
        for (const TimedRewardRule* rule : TimedRewardsDue(*session, now))
            if (session->rewardsTold.insert(rule->id).second)
                due.add_field1(rule->id);
        if (due.field1_size() > 0)
            m_Replies.Send(*session, 11808, due);
    }
    TellEnergyRefills(now);
    TellTimedTaskProgress(now);
    ClearLapsedFriendGifts(now);
    AdvanceWars(now);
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
