// The land screen that lists the war schedule: an entry's button hands it its entry and countdown.
using socket_struct;

namespace GameScripts.Screens.Unions
{
    public interface ILandWarEntryOwner
    {
        void OnEntryChosen(StructLandScheduleEntry entry, float secondsLeft);
    }
}
