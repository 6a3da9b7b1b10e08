#pragma once
// A role's activity of the day as the other families reach it: the events counted for its tasks,
// the tasks told, and the daily rewards' day counts.

#include <cstdint>
#include <vector>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct130;
class StructActivityTask;
}

namespace gameserver
{

class Session;

class RoleActivity
{
public:
    // Counts the event in the caller's transaction; counted gets the tasks that moved.
    virtual bool CountActivity(int64_t roleId, ActivityEvent event, std::vector<int32_t>& counted) = 0;
    virtual void SendActivityTasks(Session& to, const std::vector<int32_t>& tasks) = 0;
    static void FillActivityTask(const ActivityTaskRule& task, const ActivityRecord& record, socket_struct::StructActivityTask& out);
    virtual void AddDailyRewardCounts(int64_t roleId, socket_struct::SocketStruct130& counts) = 0;
    // Counts the event for the role's activity tasks of the day (each task up to its target); the
    // role's client, when online, hears each changed task (11603). Runs its own transaction, as
    // RecordQuestProgress. False when it cannot be stored.
    virtual bool RecordActivity(int64_t roleId, ActivityEvent event) = 0;

protected:
    ~RoleActivity() = default;
};

} // namespace gameserver
