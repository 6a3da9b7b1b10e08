// The hub's server timers: 40 slots, each with its remaining time in seconds and its state (1 while
// it runs). Slot 1 is the enhancement cooldown.
namespace GameScripts.GameData.Items
{
    public class TimerRecord
    {
        public const int Running = 1;

        public double remainingSeconds;
        public int state;

        public bool IsRunning { get { return state == Running; } }
    }

    public class TimerList
    {
        public const int SlotCount = 40;
        public const int EnhanceTimer = 1;

        public readonly TimerRecord[] timers = new TimerRecord[SlotCount];

        public TimerList()
        {
            for (int i = 0; i < SlotCount; i++)
                timers[i] = new TimerRecord();
        }

        // Null outside 0 to 39.
        public TimerRecord GetTimer(int index) { return index >= 0 && index < SlotCount ? timers[index] : null; }
    }
}
