#pragma once
// The timed tasks: up to five a day, one after the other. A task starts when the role enters with
// none running and when the last one's result is claimed; it runs on the server, online or not, for
// the set time, gathering the role's level in gold each second. The client is told its countdown
// (11503) and running value (11505, again every few seconds), then its result (11504). The result is
// claimed with one of three options (23100): the result as it is, 1.3 times it for 10 diamonds or
// twice it for 20; the claim is told with the gold given (20411) and counts as the day's task done
// (day count 34). A time of 0 turns the timed tasks off: none starts and none is told.

#include "Tools/GameServer/RoleTimedTask.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldTimedTasks : public WorldFamily, public RoleTimedTask
{
public:
    explicit WorldTimedTasks(WorldContext& context);

    void SendTimedTask(Session& to) override;
    void TellTimedTask(Session& to, int64_t started, int64_t now) override;
    void TellTimedTaskProgress(int64_t now) override;
    void SendTimedTaskValue(Session& to, int32_t id, int64_t value) override;
    int64_t TimedTasksDoneToday(int64_t roleId) override;
    void AddTimedTaskCount(int64_t roleId, socket_struct::SocketStruct130& counts) override;
    int64_t TimedTaskValue(const Session& session, int64_t started, int64_t now) const override;

private:
    void OnTimedTaskClaim(Request& r);

    void TellRunningTimedTask(Session& to, int64_t started, int64_t now, int64_t remaining);
};

} // namespace gameserver
