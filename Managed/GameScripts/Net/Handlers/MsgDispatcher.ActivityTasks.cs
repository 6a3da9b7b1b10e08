// The activity tasks: the whole list with the points and the milestones (11601; the number of
// milestones is the day's total), a claimed milestone (11602) and one changed task (11603).
using GameScripts.GameState.Activities;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11601)]
        void On11601(Message_kx message)
        {
            var list = message.GetBody<SocketStruct127>();
            Hub.dailyRecord.subRecord.milestoneTotal = list.Field3 != null ? list.Field3.Count : 0;
            Hub.activityTasks.SetAll(list.Field2, list.Field1, list.Field3);
        }

        [MsgIds(11602)]
        void On11602(Message_kx message) { Hub.activityTasks.UpdateValue(message.GetBody<SocketStruct092>()); }

        [MsgIds(11603)]
        void On11603(Message_kx message) { Hub.activityTasks.UpdateEntry(message.GetBody<StructActivityTask>()); }
    }
}
