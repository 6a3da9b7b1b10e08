// The day's activity record: the request counter that purchases add to, and its sub-record with the
// guard flag (set when the guarded scene may be entered from a task) and the number of activity
// point milestones of the day.
namespace GameScripts.GameState.Activities
{
    public class DailySubRecord
    {
        public bool flag;
        public int milestoneTotal;
    }

    public class DailyRecord
    {
        public int requestCounter;
        public DailySubRecord subRecord = new DailySubRecord();
    }
}
