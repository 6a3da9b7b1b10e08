#pragma once
// A role's timed task as the other families reach it: started at entry or told as it stands, its
// running value told while it runs, and the day's count of those done.

#include <cstdint>

namespace socket_struct
{
class SocketStruct130;
}

namespace gameserver
{

class Session;

class RoleTimedTask
{
public:
    // The timed tasks (WorldTimedTasks.cpp): the one started at entry or told as it stands, its
    // running value told while it runs and its result once it ends, and the claim of a result.
    virtual void SendTimedTask(Session& to) = 0;
    virtual void TellTimedTask(Session& to, int64_t started, int64_t now) = 0;
    virtual void TellTimedTaskProgress(int64_t now) = 0;
    virtual void SendTimedTaskValue(Session& to, int32_t id, int64_t value) = 0;
    virtual int64_t TimedTasksDoneToday(int64_t roleId) = 0;
    virtual void AddTimedTaskCount(int64_t roleId, socket_struct::SocketStruct130& counts) = 0;
    // The gold a task started then has gathered by now (its whole result once it ended).
    virtual int64_t TimedTaskValue(const Session& session, int64_t started, int64_t now) const = 0;

protected:
    ~RoleTimedTask() = default;
};

} // namespace gameserver
