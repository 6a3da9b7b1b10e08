// The timed activity's record: its server times (the record opens between start and end on the
// server clock), its second and fourth states, icon name, value, the daily limit of bought
// attempts, a value waiting to be passed on (-1 none) and the kind of the last entry request.
using GameScripts.GameData;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        TimedActivityRecord timedActivityMade;
        public TimedActivityRecord timedActivity { get { return Made(ref timedActivityMade); } }
    }

    public class TimedActivityRecord
    {
        public readonly ServerTimedRecord timed = new ServerTimedRecord();
        public TimedEventBase serverTimes;
        public bool secondState;
        public bool fourthState;
        public object iconName;
        public int value;
        public int buyLimit;
        public int pendingValue = -1;
        public int requestKind;

        public bool IsOpen { get { return timed.active; } }
    }
}
